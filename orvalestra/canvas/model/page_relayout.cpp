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
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (staying[i])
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
        if (!found)
            continue;
        // The search places the footprint; the item stands inside its marks' room.
        const QPointF corner = *found * 1000 + (picture.item.topLeft() - picture.footprint.topLeft());
        places[i] = corner;
        taken.push_back(picture.footprint.translated(corner - picture.item.topLeft()));
    }
    return places;
}

} // namespace ov::app
