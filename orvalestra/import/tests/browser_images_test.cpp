/*
 * Checks the browser's pictures from two sides: the loader called directly on a file, and the
 * folder browser widget filling its icon cache. The fixture writes the real files into a temporary
 * folder with the product's own writers or with Qt, so both tests start from the same contents.
 * The first test compares the sizes that come out of the loader and feeds it a broken file; the
 * second shows the folder in a browser of either kind and waits for the icons.
 */
#include "../../canvas/tests/hosts/test_hosts.h"
#include "contours/core/contour_set.h"
#include "contours/records/contour_files.h"
#include "converters/psd/writer.h"
#include "formats/tiff_writer.h"
#include "import/model/browser/browser_images.h"
#include "import/model/browser/browser_kinds.h"
#include "import/ui/folders_browser.h"
#include "import/ui/icon_provider_proxy.h"
#include "shell/records/app_preferences.h"
#include "tests/support/qt/widgets.h"

#include <QFile>
#include <QImage>
#include <QListView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

/// A colour ramp of `columns` x `rows`, three samples a pixel.
Bytes ramp(int columns, int rows)
{
    // Red grows with x and green with y, rows from the top. The division is by the number of
    // columns, so the last of 300 has 299 * 255 / 300 = 254 and the values stay within a byte.
    Bytes pixels;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            pixels.insert(pixels.end(), {std::uint8_t(x * 255 / columns), std::uint8_t(y * 255 / rows), 160});
    return pixels;
}

/// One real file of every kind that a browser shows, each of its own proportions.
class BrowserImages : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so the files are written afresh. A fatal
    // failure in here also keeps the test's body from running.
    void SetUp() override
    {
        {
            // The block ends the writer's life before a reader opens the file.
            TiffStripWriter tiff(path("photo.tif"), {.width = 300, .height = 200, .samples_per_pixel = 3});
            tiff.write(ramp(300, 200));
            tiff.finish();
        }
        QImage png(400, 100, QImage::Format_ARGB32);
        png.fill(QColor(40, 160, 90, 200));
        ASSERT_TRUE(png.save(qpath("banner.png")));
        QImage jpeg(200, 300, QImage::Format_RGB888);
        jpeg.fill(QColor(200, 60, 40));
        ASSERT_TRUE(jpeg.save(qpath("portrait.jpg")));
        {
            converters::CPSDWriter psd(path("layers.psd"));
            psd.WriteHeader({.rows = 150,
                             .columns = 250,
                             .samples_per_pixel = 3,
                             .bytes_per_sample = 1,
                             .data_rows = 150,
                             .data_columns = 250});
            const Bytes pixels = ramp(250, 150);
            // Rows go in order from the top, 250 * 3 = 750 bytes at a time.
            for (int row = 0; row < 150; ++row)
                psd.WriteRows(row, ByteView(pixels).subspan(std::size_t(row) * 250 * 3, 250 * 3));
            psd.Finish();
        }
        QFile svg(qpath("star.svg"));
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        // The path reaches from x 10 to 190 and from y 10 to 90, less than the declared 200 x 100,
        // so the expected size tells which of the two was measured: 128 * 80 / 180 = 56.9 gives
        // 56, while the declared size would give 64.
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
                  "<path d='M10 90 L100 10 L190 90 Z' fill='none' stroke='black'/></svg>");
        svg.close();
        CContourSet set;
        // The reference size is larger than the square inside it, 80 units a side, so an expected
        // 120 x 120 shows that the document's size counts and not the contour's.
        set.RefWidth = 120;
        set.RefHeight = 120;
        set.contouringData.MinimalContourDiameter = 0.0001f;
        CContourEntry square;
        square.isClosed = 1;
        // Each side starts where the one before it ended, and the fourth returns to 20, 20, which
        // agrees with isClosed.
        for (const auto& [x1, y1, x2, y2] :
             {std::array{20, 20, 100, 20}, {100, 20, 100, 100}, {100, 100, 20, 100}, {20, 100, 20, 20}}) {
            CContourSegment segment;
            segment.x1 = float(x1), segment.y1 = float(y1), segment.x2 = float(x2), segment.y2 = float(y2);
            square.segments.push_back(segment);
        }
        square.area = 6400;
        set.entries.push_back(square);
        ASSERT_TRUE(SaveDataStreamBytes(WriteContourDocument(set, true), qpath("cut.ovcontour")));
    }

    std::filesystem::path path(const char* name) const { return qpath(name).toStdString(); }
    QString qpath(const char* name) const { return folder_.filePath(name); }

    // Removed with its contents when the fixture goes.
    QTemporaryDir folder_;
};

TEST_F(BrowserImages, EveryKindComesThroughItsOwnReaderFittedInto128)
{
    const struct {
        const char* name;
        int kind;
        QSize size;
    } cases[] = {
        {"photo.tif", kImageBrowser, {128, 88}}, // 85 rounded up to a multiple of 4
        // The shell's thumbnail comes first for a JPEG, unrounded.
        {"banner.png", kImageBrowser, {128, 32}},
        {"portrait.jpg", kImageBrowser, {85, 128}},
        {"layers.psd", kImageBrowser, {128, 76}}, // a Photoshop picture is not rounded
        // A drawing measures what its paths cover, 180 x 80; a contour document keeps its smaller size.
        {"layers.psd", kBorderBrowser, {128, 76}},
        {"star.svg", kShapeBrowser, {128, 56}},
        {"cut.ovcontour", kShapeBrowser, {120, 120}},
    };
    for (const auto& c : cases) {
        const QImage image = LoadBrowserImage(qpath(c.name), c.kind, {});
        EXPECT_EQ(image.size(), c.size) << c.name;
    }
    QFile junk(qpath("junk.tif"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The length is given because the text holds a zero byte, at which a plain string would end.
    // The first four bytes are a true little-endian TIFF mark, so the file fails by what follows
    // it and not by its signature.
    junk.write("II*\0junk", 8);
    junk.close();
    EXPECT_TRUE(LoadBrowserImage(qpath("junk.tif"), kImageBrowser, {}).isNull());
}

TEST_F(BrowserImages, ABrowserShowsEachFileByItsPicture)
{
    // Declared before the browsers, which take both, so that they outlive them.
    SAppPreferences preferences;
    testing::TestShellHost shell;
    for (const int kind : {kImageBrowser, kShapeBrowser}) {
        CMyFoldersBrowser browser(kind, preferences, &shell, ThumbnailCaches{});
        browser.SetRootFolder(folder_.path());
        browser.SetIconSize(60);
        browser.resize(560, 260);
        browser.show();
        const QStringList names = kind == kImageBrowser
                                      ? QStringList{"photo.tif", "banner.png", "portrait.jpg", "layers.psd"}
                                      : QStringList{"star.svg", "cut.ovcontour"};
        // The icons come in while events are processed, so the condition is asked again until
        // every name of this kind has its picture in the cache.
        ASSERT_TRUE(test::process_until([&] {
            for (const QString& name : names)
                if (!browser.icons().hasCachedIcon(folder_.filePath(name)))
                    return false;
            return true;
        }));
        test::screenshot(browser, kind == kImageBrowser ? "browser_pictures" : "browser_shapes");
    }
}

} // namespace
} // namespace ov::app
