/*
 * Finds a place for a picture on a page of a layout snapshot and writes it, in inches, to the
 * picture's description. The search works in scene units, a thousand to the inch, on a rectangle
 * grown by the marks, against the footprints already on the page. PlaceOnPage applies the
 * preferences; TryPlaceRect runs it over the pages and adds one when none has room;
 * PlaceSeparationPlane makes a plain search without turning or cells.
 */
#include "import/model/placement.h"

#include "layout/model/packing/packing.h"

#include <algorithm>

namespace ov::app {
namespace {

constexpr double kMilsPerInch = 1000.0;
/// A locked side of this many inches or less is unset.
constexpr double kUnsetSideIn = 0.1;

// Values of proofMode; those outside 1 to 7 count as kFree. 4 and 5 act as 1 and 2.
enum Mode : int {
    kFree = 0,
    kWidthLocked = 1,
    kHeightLocked = 2,
    kFixedCell = 3,
    kWidthLockedToo = 4,
    kHeightLockedToo = 5,
    kFitIntoCell = 6,
    kFitIntoCellTurned = 7,
};

PackingSettings packing_of(const PlacementSnapshot& layout)
{
    return {.gutterLeftRight = layout.preferences.gutterLeftRight,
            .gutterTopBottom = layout.preferences.gutterTopBottom,
            .autoFlow = layout.preferences.doAutoFlow,
            .printerDpi = layout.printerDpi};
}

/// The rectangle that the picture takes at its placed size, scaled and cropped, in scene units.
QRectF placed_rect(const CImageDescription& d)
{
    // 4 inches at scaleX 1.5 and cropWidth 0.5 give 3000 units.
    return {0, 0, d.scaleX * d.placedWidthInches * d.cropWidth * kMilsPerInch,
            d.scaleY * d.placedHeightInches * d.cropHeight * kMilsPerInch};
}

QRectF sized(double width, double height)
{
    return {0, 0, width, height};
}

} // namespace

// Centres the picture at the largest scale that fits, turned only if that is strictly larger. On 8
// by 10 inches a 20 by 10 picture fits at 0.4 upright and at 0.5 turned, so it is drawn 5 by 10
// with 1.5 inches free at the left and right. The placed sizes are divisors and must not be zero.
void FitIntoPrintable(CImageDescription& d, const QRectF& printable, bool may_turn)
{
    const double pw = printable.width() / kMilsPerInch;
    const double ph = printable.height() / kMilsPerInch;
    const double w = d.placedWidthInches;
    const double h = d.placedHeightInches;
    const double upright = std::min(pw / w, ph / h);
    const double turned = std::min(pw / h, ph / w);
    const bool turn = may_turn && turned > upright;
    const double scale = turn ? turned : upright;
    const double drawn_width = (turn ? h : w) * scale;
    const double drawn_height = (turn ? w : h) * scale;
    d.posX = (pw - drawn_width) / 2 + printable.left() / kMilsPerInch;
    d.posY = (ph - drawn_height) / 2 + printable.top() / kMilsPerInch;
    d.fitted = 1;
    d.rotateToCell = turn ? 1 : 0;
    d.placedRotated = 0;
    d.fitScale = scale;
}

// Preferences may refuse the page or replace the mode before the search. A return before the
// switch leaves d as it was; after the switch the position and both turn flags are written
// whatever the result.
int PlaceOnPage(CImageDescription& d, const PlacementSnapshot& layout, int page_index)
{
    const PlacementPage* page = layout.Page(page_index);
    if (!page)
        return kNotOnThisPage;
    const PlacementPreferences& prefs = layout.preferences;
    const PackingSettings packing = packing_of(layout);
    const QRectF& printable = page->printable;
    const std::span<const QRectF> regions = page->footprints;
    const bool has_entries = page->jobEntries > 0;
    bool alt = layout.altHeld;

    const QRectF r = placed_rect(d);
    const double w = r.width();
    const double h = r.height();
    const QRectF s = layout.marks.Grow(r);
    // The sides are swapped before the marks are added, so the marks go round the picture as it
    // lies when turned.
    const QRectF t = layout.marks.Grow(sized(h, w));

    bool crop_to_page = prefs.doCropToPage;
    // Cropping to the page matters only for a picture too large for it, and that needs an empty
    // page.
    if (ImageExceedsPage(printable, r)) {
        if (crop_to_page && has_entries)
            return kNotOnThisPage;
    } else {
        crop_to_page = false;
    }
    if (prefs.doAutoCenter && has_entries)
        return kNotOnThisPage;

    int mode = prefs.proofMode >= 1 && prefs.proofMode <= 7 ? prefs.proofMode : kFree;
    double cell_width = prefs.lockedWidth;
    double cell_height = prefs.lockedHeight;
    // With no locked side, the margins rectangle of the page becomes the cell, so nothing else may
    // be on the page. layoutMode decides whether the picture may turn.
    if (prefs.doCropAndZoom && cell_width < kUnsetSideIn && cell_height < kUnsetSideIn) {
        if (has_entries)
            return kNotOnThisPage;
        if (prefs.layoutMode == 1)
            mode = kFitIntoCellTurned;
        else if (prefs.layoutMode == 0)
            mode = kFitIntoCell;
        cell_width = page->margins.width() / kMilsPerInch;
        cell_height = page->margins.height() / kMilsPerInch;
    }
    if (prefs.IsTemplateMode()) {
        // Comes after the choices above and overrides them; alt set keeps the free search from
        // turning the picture.
        mode = kFree;
        alt = true;
    }
    const bool cell_set = cell_width > kUnsetSideIn && cell_height > kUnsetSideIn;
    const QRectF cell = sized(cell_width * kMilsPerInch, cell_height * kMilsPerInch);

    QPointF pos(0, 0);
    bool rotate_to_cell = false;
    bool placed_rotated = false;
    int result = kNotOnThisPage;
    // Adds the marks itself, so the cases pass bare sizes.
    const auto find = [&](const QRectF& item, bool fail_when_full) {
        return static_cast<int>(
            FindFreePlace(printable, regions, layout.marks.Grow(item), pos, fail_when_full, packing));
    };

    switch (mode) {
    case kFree: {
        const int first = static_cast<int>(FindFreePlace(printable, regions, s, pos, true, packing));
        if (first == kSettledOnPage && crop_to_page) {
            pos = printable.topLeft();
            result = kPlacedOnPage;
            break;
        }
        const bool try_turned = first == kNotOnThisPage || (first == kSettledOnPage && prefs.layoutMode == 1);
        if (try_turned) {
            if (alt) {
                result = first;
                break;
            }
            const int second = static_cast<int>(FindFreePlace(printable, regions, t, pos, true, packing));
            if (second == kPlacedOnPage) {
                placed_rotated = true;
                result = kPlacedOnPage;
            } else if (second == kSettledOnPage && prefs.doFitOversizedImages && first == kSettledOnPage) {
                // A picture that settles both ways is scaled to the whole printable area, so the
                // page must be empty.
                if (has_entries)
                    return kNotOnThisPage;
                FitIntoPrintable(d, printable, true);
                return kSettledOnPage;
            } else if (first == kSettledOnPage && second == kNotOnThisPage && prefs.layoutMode == 1 && has_entries) {
                return kNotOnThisPage;
            } else {
                result = first;
            }
            break;
        }
        if (first == kSettledOnPage && prefs.layoutMode == 0 && prefs.doFitOversizedImages && !alt) {
            if (has_entries)
                return kNotOnThisPage;
            FitIntoPrintable(d, printable, false);
            return kPlacedOnPage;
        }
        result = first;
        break;
    }
    case kWidthLocked:
    case kWidthLockedToo: {
        QRectF item = r;
        // The height follows the width: a 4 by 6 inch picture, unscaled and uncropped, at a locked
        // width of 2 takes 2000 by 3000 units.
        if (cell_width > kUnsetSideIn)
            item = sized(cell_width * kMilsPerInch, h * (cell_width / d.placedWidthInches));
        result = find(item, prefs.doAutoFlow);
        break;
    }
    case kHeightLocked:
    case kHeightLockedToo: {
        QRectF item = r;
        // The same the other way: a locked height of 3 gives that picture 2000 by 3000.
        if (cell_height > kUnsetSideIn)
            item = sized(w * (cell_height / d.placedHeightInches), cell_height * kMilsPerInch);
        result = find(item, prefs.doAutoFlow);
        break;
    }
    case kFixedCell:
        result = cell_set
                     ? static_cast<int>(FindFreePlaceStrict(printable, regions, layout.marks.Grow(cell), pos, packing))
                     : find(r, true);
        break;
    case kFitIntoCell: {
        QRectF item = r;
        if (cell_set) {
            // The 4 by 6 picture in a 3 by 3 cell: the smaller of 0.75 and 0.5 gives 2000 by 3000
            // units. With doCropAndZoom the whole cell is taken.
            const double scale = std::min(cell.width() / w, cell.height() / h);
            item = prefs.doCropAndZoom ? cell : sized(w * scale, h * scale);
        }
        result = find(item, prefs.doAutoFlow);
        break;
    }
    case kFitIntoCellTurned: {
        double scale = 1.0;
        QRectF item = r;
        if (cell_set) {
            const double cell_aspect = cell_width / cell_height;
            const double image_aspect = d.placedWidthInches / d.placedHeightInches;
            // One is upright and the other lies flat. A square cell is neither, so it never turns
            // the picture.
            const bool differ = (cell_aspect < 1 && image_aspect >= 1) || (cell_aspect > 1 && image_aspect < 1);
            if (differ) {
                rotate_to_cell = true;
                const double a = cell_width / d.placedHeightInches;
                const double b = cell_height / d.placedWidthInches;
                // The larger ratio covers the cell for cropping, the smaller stays inside it: a 4
                // by 6 picture in a 6 by 3 cell gives 1 and 0.75, so 4500 by 3000 units without
                // cropping.
                scale = prefs.doCropAndZoom ? std::max(a, b) : std::min(a, b);
                item = prefs.doCropAndZoom ? cell : sized(h * scale, w * scale);
            } else {
                const double a = cell_width / d.placedWidthInches;
                const double b = cell_height / d.placedHeightInches;
                scale = prefs.doCropAndZoom ? std::max(a, b) : std::min(a, b);
                item = prefs.doCropAndZoom ? cell : sized(w * scale, h * scale);
            }
        }
        // The first search is told to fail on a full page regardless of doAutoFlow, so that the
        // turned item gets its chance; only the second heeds the preference.
        result = find(item, true);
        if (result == kNotOnThisPage && !alt) {
            const int second = find(sized(item.height(), item.width()), prefs.doAutoFlow);
            placed_rotated = second == kPlacedOnPage;
            result = placed_rotated ? kPlacedOnPage : kNotOnThisPage;
        }
        d.fitScale = scale;
        break;
    }
    }

    d.posX = pos.x() / kMilsPerInch;
    d.posY = pos.y() / kMilsPerInch;
    d.rotateToCell = rotate_to_cell ? 1 : 0;
    d.placedRotated = placed_rotated ? 1 : 0;
    return result;
}

int TryPlaceRect(QSizeF size_in, QPointF& out_in, const std::function<PlacementSnapshot()>& snapshot,
                 const std::function<void()>& add_page)
{
    CImageDescription d;
    d.placedWidthInches = d.widthInches = size_in.width();
    d.placedHeightInches = d.heightInches = size_in.height();
    PlacementSnapshot layout = snapshot();
    for (int index = 0; index < static_cast<int>(layout.pages.size()); ++index) {
        const int result = PlaceOnPage(d, layout, index);
        if (result == kSettledOnPage)
            return 0;
        if (result == kPlacedOnPage) {
            out_in = QPointF(d.posX, d.posY);
            return 1;
        }
    }
    add_page();
    // The first snapshot does not have the page just added.
    layout = snapshot();
    if (!layout.pages.empty())
        PlaceOnPage(d, layout, static_cast<int>(layout.pages.size()) - 1);
    out_in = QPointF(d.posX, d.posY);
    return 1;
}

int PlaceSeparationPlane(CImageDescription& d, const PlacementSnapshot& layout, int page_index)
{
    const PlacementPage* page = layout.Page(page_index);
    if (!page)
        return kNotOnThisPage;
    const QRectF r = placed_rect(d);
    // Too large for the page: no search, and d is left as it was.
    if (ImageExceedsPage(page->printable, r))
        return kSettledOnPage;
    if (layout.preferences.doAutoCenter && page->jobEntries > 0)
        return kNotOnThisPage;
    QPointF pos(0, 0);
    const int result = static_cast<int>(
        FindFreePlace(page->printable, page->footprints, layout.marks.Grow(r), pos, true, packing_of(layout)));
    d.posX = pos.x() / kMilsPerInch;
    d.posY = pos.y() / kMilsPerInch;
    // An earlier placement may have set these; a plane is placed upright.
    d.rotateToCell = 0;
    d.placedRotated = 0;
    return result;
}

} // namespace ov::app
