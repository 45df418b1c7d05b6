/*
 * Converts a small SVG drawing to PDF and judges the result with outside tools rather than with
 * the code that wrote it. The bytes go to a temporary directory, pdfinfo reports the page size and
 * fields, and pdftoppm turns the page into pixels. Those pixels are compared with the product's
 * own SVG converter, or with colours expected at known points. A missing tool fails a test instead
 * of skipping it.
 */
#include "import/model/converter_reads.h"
#include "layout/model/drawing/svg_pdf.h"
#include "tests/support/support.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace ov::app {
namespace {

bool PopplerAvailable()
{
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

// The file is closed, and so flushed, when the function returns, before another process opens the
// path. The path is good only while the directory object lives, as its destructor removes the
// contents.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

/// What pdfinfo says of the document: its page size in points and its fields.
QString Info(const QString& pdf)
{
    // Blocks until the tool ends or the default wait of 30 seconds runs out. If it cannot start,
    // the result is an empty string and the callers' checks fail on that.
    QProcess process;
    process.start("pdfinfo", {pdf});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QSizeF PageSize(const QString& info)
{
    const QRegularExpressionMatch match = QRegularExpression(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)").match(info);
    // The default size is -1 by -1, which equals no page size expected here, so a missing line
    // cannot pass.
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

QImage Rasterise(const QString& pdf, int dpi, const QTemporaryDir& dir)
{
    // With -singlefile the tool adds only ".ppm" to this stem, with no page number. A second call
    // in the same directory overwrites the file, but images returned earlier hold their own
    // pixels.
    const QString stem = dir.filePath("page");
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", QString::number(dpi), "-singlefile", pdf, stem}), 0);
    return QImage(stem + ".ppm").convertToFormat(QImage::Format_RGB32);
}

// The fractional size tells rounding from its neighbours: 100.4 by 50.6 rounds to 100 by 51, while
// cutting off would give 100 by 50 and rounding up 101 by 51.
constexpr const char* kBlocks = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100.4" height="50.6"
    viewBox="0 0 100.4 50.6">
  <rect x="0" y="0" width="100.4" height="50.6" fill="#ffffff"/>
  <rect x="10" y="10" width="30" height="20" fill="#ff0000"/>
  <rect x="60" y="20" width="30" height="25" fill="#0000ff"/>
</svg>)";

TEST(SvgToPdf, PageTakesTheRoundedViewBoxAndTheDocumentNamesItsMaker)
{
    if (!PopplerAvailable())
        FAIL() << "pdfinfo and pdftoppm are not installed (scripts/bootstrap tests installs it)";
    QTemporaryDir dir;
    const QByteArray pdf = ConvertSvgToPdf(kBlocks);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const QString info = Info(Write(dir, "blocks.pdf", pdf));
    EXPECT_EQ(PageSize(info), QSizeF(100, 51)) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Converted SVG data"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Orvalestra Quillmere Software"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
}

TEST(SvgToPdf, DrawingLandsWhereTheProductsSvgConverterPutsIt)
{
    if (!PopplerAvailable())
        FAIL() << "pdftoppm is not installed (scripts/bootstrap tests installs it)";
    QTemporaryDir dir;
    const QString svg = Write(dir, "blocks.svg", kBlocks);
    const QString pdf = Write(dir, "blocks.pdf", ConvertSvgToPdf(kBlocks));
    // 144 dpi: two pixels a point.
    const QImage printed = Rasterise(pdf, 144, dir);
    ASSERT_EQ(printed.size(), QSize(200, 102));

    const ConverterList converters{ov::test::product_dir() / "filters", {"", "", "svgraster"}};
    const CImageDescription drawn = ReadImageFile(converters, svg, 200, 144);
    ASSERT_TRUE(drawn.valid) << "the SVG converter did not read the drawing";
    // The image built below reads three bytes a pixel, so any other layout has to stop the test
    // here.
    ASSERT_EQ(drawn.channels, 3);
    ASSERT_EQ(drawn.bytesPerSample, 1);
    // This wraps the converter's buffer without copying it, so drawn must stay alive until the
    // scaling and conversion below make a separate image. The row length is passed because the
    // rows are packed, whereas QImage would otherwise assume rows aligned to four bytes.
    QImage reference(reinterpret_cast<const uchar*>(drawn.previewPixels.constData()), drawn.previewColumns,
                     drawn.previewRows, drawn.previewColumns * 3, QImage::Format_RGB888);
    reference = reference.scaled(printed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);

    // Away from the edges, where the two differ only by their smoothing, every pixel agrees.
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x) {
            const QRgb a = printed.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            // A pixel counts as an edge if any pixel in the 7 by 7 square around it has another
            // colour in the printed page. Clamping repeats the border pixels, so the page's own
            // border is not taken for an edge.
            const bool edge = [&] {
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx)
                        if (printed.pixel(std::clamp(x + dx, 0, printed.width() - 1),
                                          std::clamp(y + dy, 0, printed.height() - 1)) != a)
                            return true;
                return false;
            }();
            if (edge)
                continue;
            ++compared;
            // A channel may differ by up to 24 of 255 before the pixel counts as different.
            if (std::abs(qRed(a) - qRed(b)) > 24 || std::abs(qGreen(a) - qGreen(b)) > 24 ||
                std::abs(qBlue(a) - qBlue(b)) > 24)
                ++differing;
        }
    // The page has 200 * 102 = 20400 pixels. This floor shows that the edge mask left most of them
    // to compare; without it, a page of nothing but edges would pass.
    EXPECT_GT(compared, 15000);
    EXPECT_EQ(differing, 0);
    // The red block's middle, and the blue one's, at twice their point positions.
    EXPECT_EQ(printed.pixel(50, 40), qRgb(255, 0, 0));
    EXPECT_EQ(printed.pixel(150, 65), qRgb(0, 0, 255));
    EXPECT_EQ(printed.pixel(100, 5), qRgb(255, 255, 255));
}

TEST(SvgToPdfSized, PageTakesTheGivenSizeAndAnUnreadableDrawingLeavesItEmpty)
{
    if (!PopplerAvailable())
        FAIL() << "pdfinfo and pdftoppm are not installed (scripts/bootstrap tests installs it)";
    QTemporaryDir dir;
    // A text region of 2 by 0.5 inches, whatever its drawing's view box says.
    const QByteArray text = ConvertSvgToPdfSized(kBlocks, 144, 36);
    ASSERT_TRUE(text.startsWith("%PDF-1.6"));
    EXPECT_EQ(PageSize(Info(Write(dir, "text.pdf", text))), QSizeF(144, 36));
    // Stretched over the page: the red block now stands at the left.
    const QImage drawn = Rasterise(dir.filePath("text.pdf"), 72, dir);
    ASSERT_EQ(drawn.size(), QSize(144, 36));
    // At 72 dpi a pixel is a point. The drawing is stretched by 144 / 100.4 across and 36 / 50.6
    // down, so the red block covers about 14 to 57 across and 7 to 21 down, with this pixel near
    // its middle.
    EXPECT_EQ(drawn.pixel(36, 14), qRgb(255, 0, 0));

    // Input that cannot be parsed must still give a readable PDF with a page of the requested
    // size.
    const QString broken = Write(dir, "broken.pdf", ConvertSvgToPdfSized("<svg this is not", 200, 100));
    EXPECT_EQ(PageSize(Info(broken)), QSizeF(200, 100));
    const QImage empty = Rasterise(broken, 36, dir);
    // At 36 dpi a pixel covers two points, so 200 by 100 points become 100 by 50 pixels.
    ASSERT_EQ(empty.size(), QSize(100, 50));
    // The assertion leaves the test at the first pixel that is not white, rather than reporting up
    // to 5000 of them.
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            ASSERT_EQ(empty.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

} // namespace
} // namespace ov::app
