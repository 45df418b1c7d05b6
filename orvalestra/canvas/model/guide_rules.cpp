/*
 * Computes guide positions, snapping and alignment as plain geometry, without touching the scene.
 * The Add functions append to a list the caller owns and pass each guide through AddGuide, which
 * drops one whose position is already taken. For snapping, SnapRulesFor first reduces the
 * preferences to permitted edges and distances, and SnapKindFor then tests one guide against one
 * region with them. Positions are those of a guide's band, whereas snapping compares its middle
 * line.
 */
#include "canvas/model/guide_rules.h"

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

// The tolerance is relative: 1000 and 1000.0000000001 match, as 1e-10 * 1e12 = 100 is below 1000.
// Against zero a relative test would reject even 1e-15, so an absolute limit applies there.
bool FuzzySame(double a, double b)
{
    if (a == 0 || b == 0)
        return std::abs(a - b) <= 1e-12;
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

// The band is shifted by half its thickness so that its line falls on x: a line at 500 gives
// position 380, and Line() returns 500 again.
GuidePlacement Vertical(double x, double y, int role = kNoRole)
{
    return {true, {x - kGuideHalfThickness, y}, role};
}

GuidePlacement Horizontal(double x, double y, int role = kNoRole)
{
    return {false, {x, y - kGuideHalfThickness}, role};
}

constexpr double kFreeSnapMils = 100;

} // namespace

bool SameGuidePosition(QPointF a, QPointF b)
{
    return FuzzySame(a.x(), b.x()) && FuzzySame(a.y(), b.y());
}

void AddGuide(std::vector<GuidePlacement>& guides, const GuidePlacement& guide)
{
    // The first guide at a position stays, with its role; a later one with another role does not
    // replace it.
    if (std::none_of(guides.begin(), guides.end(),
                     [&](const GuidePlacement& g) { return SameGuidePosition(g.pos, guide.pos); }))
        guides.push_back(guide);
}

void AddSmartGuides(std::vector<GuidePlacement>& guides, std::uint32_t hot, std::span<const QRectF> regions,
                    std::span<const QRectF> page_margins)
{
    // Guides at region edges start at coordinate 0 on the other axis and have no role, so
    // SnapKindFor lets both near and far edges catch them. Those of the page margins below start
    // at the margins rectangle and carry a role.
    for (const QRectF& r : regions) {
        if (hot & kHotImageLeft)
            AddGuide(guides, Vertical(r.left(), 0));
        if (hot & kHotImageRight)
            AddGuide(guides, Vertical(r.right(), 0));
        if (hot & kHotImageTop)
            AddGuide(guides, Horizontal(0, r.top()));
        if (hot & kHotImageBottom)
            AddGuide(guides, Horizontal(0, r.bottom()));
        if (hot & kHotImageCentreX)
            AddGuide(guides, Vertical(r.center().x(), 0));
        if (hot & kHotImageCentreY)
            AddGuide(guides, Horizontal(0, r.center().y()));
    }
    for (const QRectF& m : page_margins) {
        if (hot & kHotPageCentreX)
            AddGuide(guides, Horizontal(m.left(), m.center().y(), kCentreLine));
        if (hot & kHotPageBottom)
            AddGuide(guides, Horizontal(m.left(), m.bottom(), kFarMarginLine));
        if (hot & kHotPageTop)
            AddGuide(guides, Horizontal(m.left(), m.top(), kNearMarginLine));
        if (hot & kHotPageLeft)
            AddGuide(guides, Vertical(m.left(), m.top(), kNearMarginLine));
        if (hot & kHotPageCentreY)
            AddGuide(guides, Vertical(m.center().x(), m.top(), kCentreLine));
        if (hot & kHotPageRight)
            AddGuide(guides, Vertical(m.right(), m.top(), kFarMarginLine));
    }
}

void AddGridGuides(std::vector<GuidePlacement>& guides, double space_x_in, double space_y_in,
                   std::span<const QRectF> pages)
{
    const double dx = space_x_in * 1000;
    const double dy = space_y_in * 1000;
    for (const QRectF& page : pages) {
        // A step of zero or less would never reach the right edge, so that axis gets no guides. A
        // step of 0.5 inch on a page from 0 to 8500 gives 17 lines, from 0 to 8000.
        if (dx > 0)
            for (double x = page.left(); x < page.right(); x += dx)
                AddGuide(guides, Vertical(x, page.top()));
        if (dy > 0)
            for (double y = page.top(); y < page.bottom(); y += dy)
                AddGuide(guides, Horizontal(page.left(), y));
    }
}

QPointF GuideDropPosition(QPointF scene, bool vertical, double margin_left_mils, double margin_top_mils)
{
    if (vertical)
        return {scene.x() - std::max(margin_left_mils, 0.0), 0};
    return {0, scene.y() - std::max(margin_top_mils, 0.0)};
}

SnapRules SnapRulesFor(const SAppPreferences& p)
{
    // Without a grid every edge and centre may snap within 100 units. With a grid but no snapping
    // to it, the empty rules allow no edge at all.
    if (!p.DoUseGrid)
        return {kSnapLeft | kSnapCentreX | kSnapRight | kSnapTop | kSnapMiddleY | kSnapBottom, kFreeSnapMils,
                kFreeSnapMils};
    if (!p.DoSnapToGrid)
        return {};
    static constexpr unsigned kByType[] = {kSnapLeft | kSnapTop, kSnapRight | kSnapTop, kSnapLeft | kSnapBottom,
                                           kSnapRight | kSnapBottom};
    // The type picks one corner, hence one edge per axis; a type outside 0 to 3 allows none.
    const unsigned allowed = p.SnapType >= 0 && p.SnapType < 4 ? kByType[p.SnapType] : 0u;
    // Half a grid step in thousandths: 0.5 inch gives 250, so an edge is in reach of its nearest
    // line unless it lies exactly halfway.
    return {allowed, p.GridSpaceX * 0.5 * 1000, p.GridSpaceY * 0.5 * 1000};
}

unsigned SnapKindFor(const GuidePlacement& guide, const QRectF& region, const SnapRules& rules)
{
    const double g = guide.Line();
    // The distance is exclusive, and the order of the calls below decides, not nearness. With a
    // reach of 100, a region at 1000 that is 150 wide and a line at 1080, left wins at 80 although
    // the centre is only 5 away.
    const auto catches = [&](unsigned kind, double edge, double distance, bool role_allows) {
        return (rules.allowed & kind) != 0 && std::abs(g - edge) < distance && role_allows;
    };
    if (guide.vertical) {
        const double d = rules.distanceX;
        if (catches(kSnapLeft, region.x(), d, guide.role != kFarMarginLine))
            return kSnapLeft;
        if (catches(kSnapCentreX, region.x() + region.width() / 2, d, true))
            return kSnapCentreX;
        if (catches(kSnapRight, region.x() + region.width(), d, guide.role != kNearMarginLine))
            return kSnapRight;
        return 0;
    }
    const double d = rules.distanceY;
    if (catches(kSnapTop, region.y(), d, guide.role != kFarMarginLine))
        return kSnapTop;
    if (catches(kSnapMiddleY, region.y() + region.height() / 2, d, true))
        return kSnapMiddleY;
    if (catches(kSnapBottom, region.y() + region.height(), d, guide.role != kNearMarginLine))
        return kSnapBottom;
    return 0;
}

// Only one coordinate changes; the other stays the moved region's own. With the current region at
// y 2, height 4, and a moved one of height 1, middle gives 3.5 and bottom gives 5.
std::optional<QPointF> AlignedPosition(unsigned code, const QRectF& c, const QRectF& e)
{
    switch (code) {
    case kAlignTop:
        return QPointF(e.x(), c.y());
    case kAlignMiddle:
        return QPointF(e.x(), c.y() + c.height() / 2 - e.height() / 2);
    case kAlignBottom:
        return QPointF(e.x(), c.y() + c.height() - e.height());
    case kAlignLeft:
        return QPointF(c.x(), e.y());
    case kAlignCentre:
        return QPointF(c.x() + c.width() / 2 - e.width() / 2, e.y());
    case kAlignRight:
        return QPointF(c.x() + c.width() - e.width(), e.y());
    default:
        return std::nullopt;
    }
}

} // namespace ov::app
