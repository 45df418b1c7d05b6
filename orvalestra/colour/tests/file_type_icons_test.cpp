#include "colour/model/file_type_icons.h"
#include "shell/core/text_helpers.h"
#include "tests/support/support.h"

#include <QDir>
#include <QIcon>
#include <QMimeDatabase>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace ov::app {
namespace {

/// A theme of one solid 32 × 32 icon for each picture kind's MIME type, coloured by the kind, and black ones for any
/// file.
class IconTheme {
public:
    IconTheme()
    {
        const QDir root(QString::fromStdString(folder_.path().string()));
        root.mkpath("test-theme/32x32/mimetypes");
        QFile index(root.filePath("test-theme/index.theme"));
        EXPECT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=test-theme\nDirectories=32x32/mimetypes\n\n"
                    "[32x32/mimetypes]\nSize=32\nType=Fixed\n");
        index.close();
        const char* names[] = {"foo.tif", "foo.svg", "foo.pdf", "foo.jpg", "foo.psd", "foo.png"};
        for (int kind = 1; kind <= 6; ++kind) {
            const QString icon =
                QMimeDatabase().mimeTypeForFile(names[kind - 1], QMimeDatabase::MatchExtension).iconName();
            QImage solid(32, 32, QImage::Format_ARGB32);
            solid.fill(Colour(kind));
            EXPECT_TRUE(solid.save(root.filePath("test-theme/32x32/mimetypes/" + icon + ".png")));
        }
        // The icons of any file, which a kind without a suffix of its own does not take.
        for (const char* any : {"application-octet-stream", "application-x-generic"}) {
            QImage solid(32, 32, QImage::Format_ARGB32);
            solid.fill(Qt::black);
            EXPECT_TRUE(solid.save(root.filePath(QStringLiteral("test-theme/32x32/mimetypes/%1.png").arg(any))));
        }
        QIcon::setThemeSearchPaths({root.path()});
        QIcon::setThemeName("test-theme");
    }
    static QColor Colour(int kind) { return QColor::fromHsv(kind * 50, 200, 200); }

private:
    test::TempDir folder_;
};

TEST(FileTypeIcons, TheThemeGivesThePictureKindsTheirsAndTheRestADrawnPage)
{
    EXPECT_TRUE(GetFileTypeIcon(kFileTiff).isNull()) << "nothing before the look-up";
    const IconTheme theme;
    // Workers ask from before the look-up on: each gets nothing or a whole copy of its own, which it may change.
    const QRgb pdf = IconTheme::Colour(kFilePdf).rgb();
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<int> whole{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 8; ++w)
        workers.emplace_back([&, w] {
            for (int i = 0; !stop; ++i) {
                QImage icon = GetFileTypeIcon(kFilePdf);
                if (icon.isNull())
                    continue;
                if (icon.size() != QSize(32, 32) || icon.pixel(0, 0) != pdf || icon.pixel(31, 31) != pdf)
                    ++wrong;
                icon.setPixel(0, 0, qRgb(w, i % 256, 0));
                ++whole;
            }
        });
    PrepareFileTypeIcons();
    for (int kind = kFileTiff; kind <= kFilePng; ++kind) {
        const QImage icon = GetFileTypeIcon(kind);
        EXPECT_EQ(icon.size(), QSize(32, 32)) << kind;
        EXPECT_EQ(icon.pixelColor(16, 16).rgb(), IconTheme::Colour(kind).rgb()) << kind;
    }
    // Contours, other files and kinds without a number of their own: a page, white inside, clear around it.
    for (const int kind : {int(kFileContour), int(kFileOther), 42}) {
        const QImage page = GetFileTypeIcon(kind);
        EXPECT_EQ(page.size(), QSize(32, 32)) << kind;
        EXPECT_EQ(qAlpha(page.pixel(1, 16)), 0) << kind;
        EXPECT_EQ(page.pixelColor(12, 8).rgb(), QColor(Qt::white).rgb()) << kind;
    }

    // Looked up once: a theme that changes later changes nothing.
    QIcon::setThemeName("none-such");
    PrepareFileTypeIcons();
    EXPECT_EQ(GetFileTypeIcon(kFilePdf).pixelColor(16, 16).rgb(), IconTheme::Colour(kFilePdf).rgb());

    EXPECT_TRUE(test::eventually([&] { return whole >= 8000; }));
    stop = true;
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace ov::app
