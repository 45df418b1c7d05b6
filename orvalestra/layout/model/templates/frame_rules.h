// The rules of the templates editor that need no window: the scale at which a template fits the view, where a frame's
// outline stands at that scale, how a dragged frame is held inside the template and off the other frames, how far a
// frame may reach to its neighbours, the default extents of a new frame background, and the colours of groups.
#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <span>
#include <vector>

namespace ov::app {

struct STemplateFrame;

/// View pixels per inch that fit a template into a view, keeping 4 pixels free on every side.
double TemplateEditorScale(QSizeF view_px, QSizeF template_in);
/// Where the template's drawing starts in the view, for the rulers: the template centred in the view.
QPointF TemplateRulerOrigin(QSizeF view_px, QSizeF template_in, double scale);

/// A frame's outline at a scale, in view pixels: the frame with its background extents and the frame proper, both as
/// the scene places them; the item stands at the outer rectangle's corner and its bounding rectangle is the outer
/// rectangle's size from (0, 0).
struct FrameOutlineGeometry {
    QPointF itemPos;
    QRectF outer;
    QRectF frame;
};
FrameOutlineGeometry OutlineGeometry(const STemplateFrame& frame, double scale);

/// One frame as the rules see it, in inches: the frame proper and the frame with its background extents.
struct FrameBox {
    QRectF frame;
    QRectF outer;
    bool hasBackground = false;
};
FrameBox BoxOf(const STemplateFrame& frame);

/// Holds `rect`, the proposed outer rectangle of the frame being dragged (inches), inside a template of `size` and
/// off the `others`' outer rectangles; frames with a background are no obstacle. True when `rect` stands as proposed;
/// false when the frame goes to `rect` as changed. A push that leaves the template puts `rect` back at `current`.
bool ConstrainFrameRect(std::span<const FrameBox> others, const QRectF& current, QSizeF size, QRectF& rect);

/// How far the frame proper `frame` lies from its nearest neighbours' outer rectangles across and down; 0 for both
/// when one overlaps it, 1,000,000 where none lies that way.
QSizeF NearestFrameGaps(const QRectF& frame, std::span<const FrameBox> others);
inline constexpr double kNoFrameGap = 1'000'000;

/// The extents that a new frame background takes: as far as the template's edges, the nearest frames and the
/// preferred extents allow, alike on opposite sides.
struct PreferredExtents {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
QSizeF DefaultFrameExtents(const QRectF& frame, QSizeF gaps, QSizeF template_size, const PreferredExtents& preferred);

/// A group's colour: drawn until it is neither black nor white nor among `taken`, at most 256 draws, else the last.
QColor NewGroupColor(std::span<const QColor> taken, const std::function<QColor()>& draw);

/// The group list's entry that shows a frame's group: "Unique images" for none, "Same image" for group 0.
int GroupEntryOf(int group_reference);

/// Where a background picture of `image` size is drawn from to fill `bounds` without distortion: its centre.
QRect BackgroundSourceRect(QSizeF bounds, QSize image);

} // namespace ov::app
