/*
 * Computes where a region's label, crop marks and contour canvas stand, from its item rectangle
 * and the preferences. `place_decorations` gathers all three and draws on the smaller functions,
 * which also work alone. Distances in the preferences are in inches and must be turned into mils
 * before they meet the rectangle; y grows downward.
 */
#include "layout/records/region/region_decorations.h"

#include "shell/records/app_preferences.h"

namespace ov::app {
namespace {

constexpr double kMilsPerInch = 1000.0;

} // namespace

QPointF annotation_place(const QRectF& item, bool crop_marks, double bottom_distance)
{
    return {item.x(), item.y() + item.height() + (crop_marks ? bottom_distance : 0)};
}

std::optional<QPointF> crop_mark_place(int corner, const QRectF& item, QSizeF mark, const CropDistances& d)
{
    // The results are the mark's own origin, so its anchor offset is subtracted on both sides.
    // With an item from 1000 to 3000, an anchor width of 50 and a side distance of 100, the
    // origins are 3050 and 850, which puts the anchors at 3100 and 900, each 100 outside.
    const double right = item.x() + item.width() - mark.width() + d.side;
    const double left = item.x() - mark.width() - d.side;
    const double top = item.y() - mark.height() - d.top;
    const double bottom = item.y() + item.height() - mark.height() + d.bottom;
    switch (corner) {
    case 0:
        return QPointF{right, top};
    case 1:
        return QPointF{left, top};
    case 2:
        return QPointF{left, bottom};
    case 3:
        return QPointF{right, bottom};
    default:
        return std::nullopt;
    }
}

bool crop_marks_apply(const SAppPreferences& preferences, RegionFlags flags, bool enclosed_by_boundary)
{
    return preferences.DoPrintCropMarks && !flags.has(RegionFlag::Text) && !enclosed_by_boundary &&
           !flags.is_framed_content();
}

CropDistances crop_distances(const SAppPreferences& preferences, RegionFlags flags)
{
    if (flags.has(RegionFlag::Boundary))
        return {};
    // Filled by position: above, below, sides. `CropDistance` serves the top alone.
    return {preferences.CropDistance * kMilsPerInch, preferences.CropDistanceBottom * kMilsPerInch,
            preferences.CropDistanceLeftRight * kMilsPerInch};
}

DecorationPlaces place_decorations(const SAppPreferences& preferences, RegionFlags flags, const QRectF& item,
                                   const RegionPlacement& placement, std::span<const CropMarkItem> marks,
                                   double canvas_margin)
{
    DecorationPlaces places;
    // The label moves down whenever crop marks print, even for a region that carries none itself.
    places.annotation =
        annotation_place(item, preferences.DoPrintCropMarks, preferences.CropDistanceBottom * kMilsPerInch);

    const double m = canvas_margin;
    QRectF canvas(item.topLeft() - QPointF(m, m), item.size());
    // The size tests prevent a division by zero; without a usable crop the canvas follows the item
    // alone.
    if (placement.cropped && placement.cropWidth > 0 && placement.cropHeight > 0) {
        const QSizeF whole(item.width() / placement.cropWidth, item.height() / placement.cropHeight);
        canvas = QRectF(QPointF(item.x() - placement.cropLeft * whole.width() - m,
                                item.y() - placement.cropTop * whole.height() - m),
                        whole);
    }
    // The origin was already moved out by one margin, so twice the margin is added to the size. An
    // item at x = 1000, 2000 wide, with a crop left of 0.25 and width of 0.5, has a whole picture
    // from 0 to 4000; a margin of 10 makes the canvas run from -10 to 4010.
    places.contourCanvas = canvas.adjusted(0, 0, 2 * m, 2 * m);

    // Enclosure by a boundary is not among the inputs, so unlike `crop_marks_apply` this does not
    // test it.
    const bool marked = preferences.DoPrintCropMarks && !flags.has(RegionFlag::Text) && !flags.is_framed_content();
    const CropDistances distances = crop_distances(preferences, flags);
    places.cropMarks.reserve(marks.size());
    for (const CropMarkItem& mark : marks)
        places.cropMarks.push_back(marked ? crop_mark_place(mark.corner, item, mark.anchor, distances) : std::nullopt);
    return places;
}

} // namespace ov::app
