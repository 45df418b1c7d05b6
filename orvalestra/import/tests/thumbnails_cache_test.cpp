/*
 * Checks the thumbnail cache that is kept in one file between runs, and the code that fills and
 * lists it. Entries go in by path through Insert, LoadPngThumbnail or the border scan; at loading
 * and in LoadPngThumbnail an entry holds only while its date matches the file's. Value counts as a
 * use, and Trim goes by those counts when it cuts the cache down to 256 entries. Each test has its
 * own folder, so no entries pass from one to another.
 */
#include "import/model/browser/preview_readers.h"
#include "import/model/browser/thumbnails_cache.h"
#include "import/ui/thumbnails_menu.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <utime.h>

namespace ov::app {
namespace {

class ThumbnailsCache : public testing::Test {
protected:
    QString file(const QString& name)
    {
        const QString path = folder_.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
        return path;
    }

    ThumbnailCacheEntry entry(const QString& path, double ratio = 0)
    {
        QImage image(4, 3, QImage::Format_RGB888);
        image.fill(Qt::green);
        return {.date = ThumbnailDate(path), .image = image, .ratio = ratio};
    }

    QTemporaryDir folder_;
    // Must stand after folder_, since members are initialised in this order and the name is built
    // from the folder's.
    QString cacheFile_ = folder_.filePath("ThumbnailsCache");
};

TEST_F(ThumbnailsCache, SlashesAndBackslashesNameOneEntryAndAChangedFileIsDroppedAtLoad)
{
    const QString kept = file("kept.tif"), touched = file("touched.tif");
    {
        CThumbnailsCache cache(cacheFile_);
        cache.Insert(kept, entry(kept, 1.5));
        cache.Insert(QString(touched).replace('/', '\\'), entry(touched));
        EXPECT_TRUE(cache.Contains(touched));
        cache.Save();
    }
    const qint64 time = QFileInfo(touched).lastModified().toSecsSinceEpoch();
    const utimbuf later{time + 1, time + 1};
    ASSERT_EQ(::utime(touched.toLocal8Bit().constData(), &later), 0);

    CThumbnailsCache loaded(cacheFile_);
    // Declared after the cache and so destroyed first: the pool's destructor waits for its tasks,
    // which may still use the cache. The checks don't wait themselves, so Contains has to answer
    // from the loaded entries.
    QThreadPool pool;
    loaded.StartLoading(pool);
    EXPECT_TRUE(loaded.Contains(kept));
    EXPECT_FALSE(loaded.Contains(touched));
    const ThumbnailCacheEntry value = loaded.Value(kept);
    EXPECT_EQ(value.ratio, 1.5);
    // Value counts its own call, while the Contains before it left the count alone.
    EXPECT_EQ(value.uses, 1u);
    EXPECT_EQ(value.image.pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(ThumbnailsCache, APngKeepsItsTransparencyAndComesFromTheCacheWhileUnchanged)
{
    const QString path = folder_.filePath("clear.png");
    QImage picture(400, 100, QImage::Format_ARGB32);
    picture.fill(QColor(0, 0, 255, 0));
    ASSERT_TRUE(picture.save(path));
    CThumbnailsCache cache(cacheFile_);
    const QImage made = LoadPngThumbnail(path, &cache);
    ASSERT_EQ(made.size(), QSize(128, 32));
    EXPECT_EQ(qAlpha(made.pixel(5, 5)), 0);
    ASSERT_TRUE(cache.Contains(path));
    EXPECT_EQ(qAlpha(cache.Value(path).image.pixel(5, 5)), 0);

    // The same time, other bytes: the file counts as unchanged and the cached picture stands.
    const qint64 time = QFileInfo(path).lastModified().toSecsSinceEpoch();
    // One "x" replaces the picture, so from here a thumbnail can only come from the cache; without
    // a cache the file fails to decode.
    file("clear.png");
    const utimbuf same{time, time};
    ASSERT_EQ(::utime(path.toLocal8Bit().constData(), &same), 0);
    EXPECT_EQ(LoadPngThumbnail(path, &cache).size(), QSize(128, 32));
    EXPECT_TRUE(LoadPngThumbnail(path, nullptr).isNull());
}

TEST_F(ThumbnailsCache, TrimKeepsTheMostUsedAndAmongEqualUsesTheLowerKeys)
{
    const QString path = file("one.tif");
    CThumbnailsCache cache(cacheFile_);
    // 257 entries are one too many. Three digits keep the keys in the order of the numbers:
    // unpadded, "/k/99" would come after "/k/256".
    for (int i = 0; i < 257; ++i)
        cache.Insert(QString("/k/%1").arg(i, 3, 10, QChar('0')), entry(path));
    for (int i = 0; i < 257; ++i)
        if (i != 100)
            cache.Value(QString("/k/%1").arg(i, 3, 10, QChar('0')));
    // Only number 100 was never looked up, so it is the one to go although its key isn't the last.
    cache.Trim();
    EXPECT_EQ(cache.size(), 256);
    EXPECT_FALSE(cache.Contains("/k/100"));

    CThumbnailsCache equal(cacheFile_);
    for (int i = 0; i < 257; ++i)
        equal.Insert(QString("/k/%1").arg(i, 3, 10, QChar('0')), entry(path));
    equal.TrimAndSave();
    EXPECT_EQ(equal.size(), 256);
    EXPECT_FALSE(equal.Contains("/k/256"));
    EXPECT_TRUE(equal.Contains("/k/000"));
}

TEST_F(ThumbnailsCache, NothingIsWrittenWithoutAChangeOrWithoutEntries)
{
    const QString path = file("a.tif");
    {
        CThumbnailsCache cache(cacheFile_);
        cache.Insert(path, entry(path));
        cache.Save();
    }
    const QDateTime written = QFileInfo(cacheFile_).lastModified();
    const QByteArray content = [&] {
        QFile in(cacheFile_);
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }();
    EXPECT_TRUE(content.startsWith("<!DOCTYPE plist>\n<plist version=\"1\">\n <dict>\n  <key>Thumbnail_1</key>\n"));

    // Looking an entry up raises its use count in memory, but that alone is no reason to write.
    CThumbnailsCache lookups(cacheFile_);
    lookups.Load();
    lookups.Value(path);
    lookups.TrimAndSave();
    // This one never loaded the file; had Save written its empty state, the stored entry would be
    // lost, which the last load would show.
    CThumbnailsCache empty(cacheFile_);
    empty.Trim();
    empty.Save();
    EXPECT_EQ(QFileInfo(cacheFile_).lastModified(), written);
    CThumbnailsCache again(cacheFile_);
    again.Load();
    EXPECT_TRUE(again.Contains(path));
}

TEST_F(ThumbnailsCache, MenuListsBordersOfAboutTheSameProportions)
{
    const QString path = file("b.psd");
    CThumbnailsCache cache(cacheFile_);
    // Against 1.5, a difference of 0.02 is listed and one of 0.04 isn't. The sign doesn't count,
    // so -1.5 matches, and it comes first because "-" sorts before "1".
    for (const double ratio : {0.0, 1.46, 1.48, 1.5, 1.52, 1.54, -1.5})
        cache.Insert(QString("/b/%1").arg(ratio), entry(path, ratio));
    QMenu menu;
    AddCachedThumbnailsToMenu(cache, 1.5, menu);
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    EXPECT_EQ(texts, QStringList({"\\b\\-1.5", "\\b\\1.48", "\\b\\1.5", "\\b\\1.52"}));
}

TEST_F(ThumbnailsCache, TheBorderScanRunsOnceAndFillsTheCacheInTheBackground)
{
    // A Photoshop document of 2 × 1 gray pixels, by the format's rules.
    QByteArray psd("8BPS\0\1\0\0\0\0\0\0\0\1\0\0\0\1\0\0\0\2\0\x08\0\1", 26);
    // Three empty sections, each a 4-byte length of zero, then a compression of 0 for raw data and
    // the two gray samples 0x40 and 0xC0.
    psd += QByteArray(12, '\0') + QByteArray("\0\0\x40\xC0", 4);
    for (const QString name : {"a.psd", "b.psd", "c.tif"}) {
        QFile out(folder_.filePath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(psd);
    }
    CThumbnailsCache borders(folder_.filePath("BThumbnailsCache"));
    QThreadPool pool;
    StartBorderThumbnailsScan(borders, folder_.path(), pool);
    StartBorderThumbnailsScan(borders, folder_.path(), pool);
    pool.waitForDone();
    // c.tif holds the same bytes but isn't taken, so the name decides what is scanned.
    EXPECT_EQ(borders.size(), 2);
    const ThumbnailCacheEntry entry = borders.Value(folder_.filePath("a.psd"));
    EXPECT_EQ(entry.ratio, 2.0);
    EXPECT_EQ(entry.image.size(), QSize(2, 1));
    EXPECT_EQ(qGray(entry.image.pixel(1, 0)), 0xC0);
}

} // namespace
} // namespace ov::app
