/*
 * Loads thumbnails of a contour document and of an SVG drawing, both written to a temporary folder
 * first, and probes their size and single pixels. A file that does not exist must give a null
 * image.
 */
#include "contours/core/contour_set.h"
#include "contours/records/contour_files.h"
#include "import/model/browser/preview_readers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

CContourSegment line(float x1, float y1, float x2, float y2)
{
    CContourSegment segment;
    segment.x1 = x1, segment.y1 = y1, segment.x2 = x2, segment.y2 = y2;
    return segment;
}

bool inked(const QImage& image, int x, int y)
{
    // Anything but pure white counts, so a line softened at its edges is still found.
    return image.pixelColor(x, y) != QColor(Qt::white);
}

TEST(OutlineThumbnails, AnOpenContourLeavesOutItsLastSegment)
{
    QTemporaryDir folder;
    CContourSet set;
    set.RefWidth = 100;
    set.RefHeight = 100;
    set.contouringData.MinimalContourDiameter = 0.0001f;
    CContourEntry open;
    open.isClosed = 0;
    // Up the left side, along the top, down the right; the last is the one left out.
    open.segments = {line(10, 10, 10, 90), line(10, 90, 90, 90), line(90, 90, 90, 10)};
    set.entries.push_back(open);
    ASSERT_TRUE(SaveDataStreamBytes(WriteContourDocument(set, true), folder.filePath("open.ovcontour")));
    const QImage image = LoadContourThumbnail(folder.filePath("open.ovcontour"), nullptr);
    ASSERT_EQ(image.size(), QSize(100, 100));
    // Contour y runs upward: y 50 of the left side is row 49 of the picture.
    EXPECT_TRUE(inked(image, 10, 49));
    // With 100 rows, y 90 lies on row 100 - 1 - 90 = 9. The third segment would ink column 90 at
    // row 49 if it were drawn.
    EXPECT_TRUE(inked(image, 50, 9));
    EXPECT_FALSE(inked(image, 90, 49));

    EXPECT_TRUE(LoadContourThumbnail(folder.filePath("missing.ovcontour"), nullptr).isNull());
}

TEST(OutlineThumbnails, ADrawingFitsInto128)
{
    QTemporaryDir folder;
    QFile svg(folder.filePath("wide.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000pt" height="250pt" viewBox="0 0 1000 250">)"
              R"(<rect x="0" y="0" width="1000" height="250" fill="none" stroke="black"/></svg>)");
    // Closing writes the drawing out before the loader opens it by name.
    svg.close();
    const QImage image = LoadSvgThumbnail(folder.filePath("wide.svg"), nullptr);
    // The longer side is brought to 128, a scale of 0.128, so the height of 250 becomes 32; the
    // tolerance of 1 allows for rounding.
    EXPECT_EQ(image.width(), 128);
    EXPECT_NEAR(image.height(), 32, 1);
    EXPECT_TRUE(LoadSvgThumbnail(folder.filePath("missing.svg"), nullptr).isNull());
}

} // namespace
} // namespace ov::app
