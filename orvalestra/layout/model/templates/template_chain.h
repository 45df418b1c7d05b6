// The geometry of a linked template's chain as the templates editor draws it: one rounded box per template, one
// under the other, and an arrow from each to the next. Also the colours that the editor gives boxes and groups.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <array>
#include <optional>
#include <vector>

class QMimeData;

namespace ov::app {

/// A box's rectangle around its origin, and the rectangle it paints and takes presses in.
inline constexpr QRectF kChainBoxBounds{-112, -12, 225, 25};
inline constexpr QRectF kChainBoxShape{-110, -10, 220, 20};
/// How far apart the boxes stand, top to top.
inline constexpr double kChainPitch = 40;
inline constexpr double kChainArrowSize = 5;

struct ChainLayout {
    /// The boxes' common x; none in a view too narrow to centre them, where they keep theirs.
    std::optional<double> x;
    std::vector<double> ys;
    QRectF sceneRect;
};

/// `count` boxes in a view `view_width` pixels wide.
ChainLayout LayOutChain(int view_width, int count);

/// An arrow between two boxes' origins, stopping 10 short of each; both ends meet at `from` when the boxes are 20 or
/// less apart.
QLineF LinkLine(QPointF from, QPointF to);
/// What a link paints, with room for its arrow heads.
QRectF LinkBounds(const QLineF& line, double arrow_size = kChainArrowSize);
/// The heads at the source and at the destination end.
std::array<QPolygonF, 2> LinkArrowHeads(const QLineF& line, double arrow_size = kChainArrowSize);

/// A dark colour whose channels are each 0, 51, 102 or 153.
QColor RandomTemplateColor();

/// The template name that an item view's drag carries: the display text of its last item, empty for none.
QString DraggedTemplateName(const QMimeData& data);
/// The format an item view's drag carries.
inline constexpr char kItemModelFormat[] = "application/x-qabstractitemmodeldatalist";

} // namespace ov::app
