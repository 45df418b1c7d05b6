/*
 * Checks how a picture's thumbnail is found or made: GetShellThumbnailPixmap fits it into 128
 * pixels and GetShellThumbnailImage into 96, both from a stored thumbnail if it matches the file's
 * time and otherwise from the picture itself. The fixture points XDG_CACHE_HOME at an empty
 * folder, so the user's own thumbnails play no part. A test stores entries there with cache(),
 * which has to come after picture() because it records the file's modification time.
 */
#include "import/model/browser/shell_thumbnails.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

/// A private thumbnail cache for each test.
class ShellThumbnails : public testing::Test {
protected:
    // The old value is read in the initialisers, before the body replaces it; had_ tells a
    // variable that was set but empty from one that wasn't set, since qgetenv gives an empty array
    // for both.
    ShellThumbnails() : saved_(qgetenv("XDG_CACHE_HOME")), had_(qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
    {
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        QDir(cache_.path()).mkpath("thumbnails/normal");
    }
    ~ShellThumbnails() override
    {
        if (had_)
            qputenv("XDG_CACHE_HOME", saved_);
        else
            qunsetenv("XDG_CACHE_HOME");
    }

    QString picture(const QString& name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = files_.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    /// Stores a thumbnail as the desktop's thumbnailers do, for the file as it is now plus `age` seconds.
    void cache(const QString& path, QColor colour, qint64 age = 0)
    {
        // The name is the MD5 of the URI's text, so the path must be percent-encoded first: other
        // text gives another name and the entry isn't found.
        const QString uri = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
        const QString name = QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex() + ".png";
        QImage thumbnail(128, 64, QImage::Format_ARGB32);
        thumbnail.fill(colour);
        thumbnail.setText("Thumb::URI", uri);
        thumbnail.setText("Thumb::MTime", QString::number(QFileInfo(path).lastModified().toSecsSinceEpoch() + age));
        ASSERT_TRUE(thumbnail.save(cache_.filePath("thumbnails/normal/" + name)));
        EXPECT_EQ(FreedesktopThumbnailPath(path), cache_.filePath("thumbnails/normal/" + name));
    }

    QTemporaryDir cache_;
    QTemporaryDir files_;
    QByteArray saved_;
    bool had_;
};

TEST_F(ShellThumbnails, DecodesAPictureThatTheCacheLacksAtEitherSize)
{
    const QString path = picture("wide picture.png", {300, 200}, Qt::blue);
    QImage image;
    ASSERT_EQ(GetShellThumbnailPixmap(path, image), kThumbnailMade);
    // The longer side sets the scale: 128 × 200 / 300 = 85.3, so 85 rows, and for the request
    // below 96 × 200 / 300 = 64.
    EXPECT_EQ(image.size(), QSize(128, 85));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::blue));

    ShellThumbnailRequest request{.path = path};
    ASSERT_EQ(GetShellThumbnailImage(request), kThumbnailMade);
    EXPECT_EQ(request.image.size(), QSize(96, 64));
    EXPECT_EQ(request.width, 96);
    EXPECT_EQ(request.height, 64);

    // Nothing was added to the cache.
    EXPECT_TRUE(QDir(cache_.filePath("thumbnails/normal")).isEmpty());
}

TEST_F(ShellThumbnails, TakesTheCachedThumbnailOnlyWhileTheFileIsUnchanged)
{
    const QString path = picture("photo.png", {400, 400}, Qt::blue);
    cache(path, Qt::red);
    QImage image;
    ASSERT_EQ(GetShellThumbnailPixmap(path, image), kThumbnailMade);
    // 128 × 64 and red can only be the stored thumbnail, as the file itself is a blue square.
    EXPECT_EQ(image.size(), QSize(128, 64));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
    ShellThumbnailRequest request{.path = path};
    ASSERT_EQ(GetShellThumbnailImage(request), kThumbnailMade);
    EXPECT_EQ(request.image.size(), QSize(96, 48));

    // The entry now gives a time 60 seconds before the file's, so it no longer counts and the blue
    // square is decoded.
    cache(path, Qt::red, -60);
    ASSERT_EQ(GetShellThumbnailPixmap(path, image), kThumbnailMade);
    EXPECT_EQ(image.size(), QSize(128, 128));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(ShellThumbnails, FailsWithoutTouchingTheOutput)
{
    QFile text(files_.filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture here\n");
    text.close();

    QImage untouched(3, 3, QImage::Format_RGB32);
    untouched.fill(Qt::green);
    // A text file, a file that isn't there, an empty path and a folder: both functions may write
    // to their output only on success.
    for (const QString& path : {text.fileName(), files_.filePath("missing.png"), QString(), files_.path()}) {
        QImage image = untouched;
        EXPECT_EQ(GetShellThumbnailPixmap(path, image), kNoThumbnail) << path.toStdString();
        EXPECT_EQ(image, untouched);
        ShellThumbnailRequest request{.path = path, .width = 7, .height = 8, .image = untouched};
        EXPECT_EQ(GetShellThumbnailImage(request), kNoThumbnail);
        EXPECT_EQ(request.width, 7);
        EXPECT_EQ(request.height, 8);
        EXPECT_EQ(request.image, untouched);
    }
}

} // namespace
} // namespace ov::app
