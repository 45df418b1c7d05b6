// Where the scene puts guides and how a moving region snaps to them: the smart guides at other regions' edges and
// centres and along the pages' margins, the grid guides, a guide pulled from a ruler, the snap of one guide, and the
// alignment of selected regions with the current one. Scene units unless said otherwise.
#pragma once

#include "shell/records/app_preferences.h"

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ov::app {

/// A guide's band is 0.24 inch wide on every screen; its line lies in the middle.
inline constexpr int kGuideThickness = 240;
inline constexpr int kGuideHalfThickness = kGuideThickness >> 1;

/// Which line of a page's margins rectangle a smart guide marks; the snapping keeps far edges off near lines.
enum GuideRole : int { kNoRole = 0, kNearMarginLine = 1, kCentreLine = 2, kFarMarginLine = 3 };

/// One guide as the scene makes it: its item position (the band's top-left corner) and role.
struct GuidePlacement {
    bool vertical = false;
    QPointF pos;
    int role = kNoRole;

    /// The x of a vertical guide's line, the y of a horizontal one's.
    double Line() const { return (vertical ? pos.x() : pos.y()) + kGuideHalfThickness; }
    bool operator==(const GuidePlacement&) const = default;
};

/// Two positions are one guide's: both coordinates equal in the fuzzy sense.
bool SameGuidePosition(QPointF a, QPointF b);

/// Appends the guide unless one stands at its position already.
void AddGuide(std::vector<GuidePlacement>& guides, const GuidePlacement& guide);

/// The smart guides of "HotSidesMask" for the other regions' scene rectangles and the pages' margins rectangles,
/// added to `guides` (which holds the guides already in the scene) where none stands yet.
void AddSmartGuides(std::vector<GuidePlacement>& guides, std::uint32_t hot_sides, std::span<const QRectF> regions,
                    std::span<const QRectF> page_margins);

/// Grid guides every `space_x_in` and `space_y_in` inches over each page's rectangle less its overhang, from its
/// left and top edges and short of its right and bottom ones.
void AddGridGuides(std::vector<GuidePlacement>& guides, double space_x_in, double space_y_in,
                   std::span<const QRectF> pages);

/// The item position of a guide dropped from a ruler at `scene`: on its axis, less the page's positive margin.
QPointF GuideDropPosition(QPointF scene, bool vertical, double margin_left_mils, double margin_top_mils);

/// Snap kinds, one bit each.
enum SnapKind : unsigned {
    kSnapLeft = 0x1,
    kSnapCentreX = 0x2,
    kSnapRight = 0x4,
    kSnapTop = 0x8,
    kSnapMiddleY = 0x10,
    kSnapBottom = 0x20,
};

/// Which edges may snap, and how near, from the preferences.
struct SnapRules {
    unsigned allowed = 0;
    double distanceX = 0;
    double distanceY = 0;

    bool operator==(const SnapRules&) const = default;
};
SnapRules SnapRulesFor(const SAppPreferences& preferences);

/// The edge of the region (its scene position and size) that the guide catches, or 0: left, centre, right for a
/// vertical guide, top, middle, bottom for a horizontal one, the first within the distance.
unsigned SnapKindFor(const GuidePlacement& guide, const QRectF& region, const SnapRules& rules);

/// Alignment codes of the tool bar.
enum AlignmentCode : unsigned {
    kAlignTop = 0,
    kAlignMiddle = 1,
    kAlignBottom = 2,
    kAlignLeft = 3,
    kAlignCentre = 4,
    kAlignRight = 5,
};

/// Where a selected region with `extent` goes when aligned with the current region's extent (inches); none for a
/// code that aligns nothing.
std::optional<QPointF> AlignedPosition(unsigned code, const QRectF& current, const QRectF& extent);

} // namespace ov::app
