#include "canvas/model/page_relayout.h"

namespace ov::app {
namespace {

/// A footprint on the edge of the printable area stands within it: positions are rounded to a mil.
constexpr double kToleranceMils = 1;

bool StandsOnAPage(const QRectF& footprint, const LayoutPages& pages)
{
    for (const PageFrame& frame : pages.Frames())
        if (frame.printable.adjusted(-kToleranceMils, -kToleranceMils, kToleranceMils, kToleranceMils)
                .contains(footprint))
            return true;
    return false;
}

bool FitsAPage(const QRectF& footprint, const LayoutPages& pages)
{
    for (const PageFrame& frame : pages.Frames())
        if (footprint.width() <= frame.printable.width() + kToleranceMils &&
            footprint.height() <= frame.printable.height() + kToleranceMils)
            return true;
    return false;
}

/// Where a picture larger than a page stands: its footprint at the top left of the first page's printable area.
std::optional<QRectF> AtTheFirstCorner(const QRectF& footprint, const LayoutPages& pages)
{
    const PageFrame* first = pages.PageFrameAt(0);
    if (!first)
        return std::nullopt;
    return footprint.translated(first->printable.topLeft() - footprint.topLeft());
}

PackingPage PackingPageOf(const PageFrame& frame, const std::vector<QRectF>& taken)
{
    PackingPage page{frame.index, frame.printable, {}};
    for (const QRectF& footprint : taken)
        if (footprint.intersects(frame.printable))
            page.footprints.push_back(footprint);
    return page;
}

} // namespace

std::vector<std::optional<QPointF>> RelayOutOntoPages(std::span<const LaidPicture> pictures, LayoutPages& pages,
                                                      const PackingSettings& settings)
{
    std::vector<std::optional<QPointF>> places(pictures.size());
    std::vector<bool> staying(pictures.size());
    std::vector<QRectF> taken;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        staying[i] = StandsOnAPage(pictures[i].footprint, pages);
        if (staying[i]) {
            places[i] = pictures[i].item.topLeft();
            taken.push_back(pictures[i].footprint);
        }
    }
    // What no page can take stands at the first page's corner, and the pictures laid out anew keep off it, so that
    // none of them prints over it.
    const auto reserve_the_corner = [&](const LaidPicture& picture) {
        if (const std::optional<QRectF> corner = AtTheFirstCorner(picture.footprint, pages))
            taken.push_back(*corner);
    };
    std::vector<bool> too_large(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        too_large[i] = !staying[i] && !FitsAPage(pictures[i].footprint, pages);
        if (too_large[i])
            reserve_the_corner(pictures[i]);
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (staying[i] || too_large[i])
            continue;
        const LaidPicture& picture = pictures[i];
        std::vector<PackingPage> free;
        for (const PageFrame& frame : pages.Frames())
            free.push_back(PackingPageOf(frame, taken));
        const auto add_page = [&]() -> std::optional<PackingPage> {
            pages.AddPage();
            if (pages.BookMode())
                pages.AddPage();
            return PackingPage{pages.Frames().back().index, pages.Frames().back().printable, {}};
        };
        const std::optional<QPointF> found =
            FindFreePlaceOnPages(picture.footprint.size() / 1000, 0, free, add_page, settings);
        if (!found) {
            reserve_the_corner(picture);
            continue;
        }
        // The search places the footprint; the item stands inside its marks' room.
        const QPointF corner = *found * 1000 + (picture.item.topLeft() - picture.footprint.topLeft());
        places[i] = corner;
        taken.push_back(picture.footprint.translated(corner - picture.item.topLeft()));
    }
    return places;
}

} // namespace ov::app
