#include "layout/model/templates/frame_rules.h"

#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

/// Room left free around the template in the view, in pixels on each axis.
constexpr double kViewRoom = 8;

} // namespace

double TemplateEditorScale(QSizeF view_px, QSizeF template_in)
{
    return std::min((view_px.width() - kViewRoom) / template_in.width(),
                    (view_px.height() - kViewRoom) / template_in.height());
}

QPointF TemplateRulerOrigin(QSizeF view_px, QSizeF template_in, double scale)
{
    return {(view_px.width() - template_in.width() * scale) * 0.5,
            (view_px.height() - template_in.height() * scale) * 0.5};
}

FrameOutlineGeometry OutlineGeometry(const STemplateFrame& f, double s)
{
    const double left = f.backgroundExtraLeft;
    const double top = f.backgroundExtraTop;
    const QRectF outer((f.x - left) * s, (f.y - top) * s, (left + f.width + f.backgroundExtraRight) * s,
                       (top + f.height + f.backgroundExtraBottom) * s);
    const QRectF frame = outer.adjusted(left * s, top * s, -f.backgroundExtraRight * s, -f.backgroundExtraBottom * s);
    return {outer.topLeft(), outer, frame};
}

FrameBox BoxOf(const STemplateFrame& f)
{
    const QRectF frame(f.x, f.y, f.width, f.height);
    return {
        frame,
        frame.adjusted(-f.backgroundExtraLeft, -f.backgroundExtraTop, f.backgroundExtraRight, f.backgroundExtraBottom),
        f.hasBackground};
}

bool ConstrainFrameRect(std::span<const FrameBox> others, const QRectF& current, QSizeF size, QRectF& rect)
{
    const double w = size.width();
    const double h = size.height();
    const double ow = current.width();
    const double oh = current.height();
    bool clamped = false;
    if (rect.right() > w) {
        rect.setRight(w);
        rect.setLeft(w - ow);
        clamped = true;
    }
    if (rect.bottom() > h) {
        rect.setTop(h - oh);
        rect.setBottom(h);
        clamped = true;
    }
    if (rect.left() < 0) {
        rect.setLeft(0);
        rect.setRight(ow);
        clamped = true;
    }
    if (rect.top() < 0) {
        rect.setTop(0);
        rect.setBottom(oh);
        clamped = true;
    }

    bool pushed_h = false;
    bool pushed_v = false;
    for (const FrameBox& other : others) {
        // A frame with a background lets others over its extents.
        if (other.hasBackground)
            continue;
        const QRectF& o = other.outer;
        if (!o.intersects(rect))
            continue;
        const double d_left = std::abs(rect.left() - o.right());
        const double d_right = std::abs(rect.right() - o.left());
        const double d_top = std::abs(rect.top() - o.bottom());
        const double d_bottom = std::abs(rect.bottom() - o.top());
        const double m = std::min({d_left, d_right, d_top, d_bottom});
        if (qFuzzyCompare(d_left, m)) {
            rect.setLeft(o.right());
            rect.setRight(o.right() + ow);
            pushed_h = true;
        } else if (qFuzzyCompare(d_right, m)) {
            rect.setRight(o.left());
            rect.setLeft(o.left() - ow);
            pushed_h = true;
        } else if (qFuzzyCompare(d_top, m)) {
            rect.setTop(o.bottom());
            rect.setBottom(o.bottom() + oh);
            pushed_v = true;
        } else {
            rect.setBottom(o.top());
            rect.setTop(o.top() - oh);
            pushed_v = true;
        }
        if (pushed_h && pushed_v)
            return false;
    }
    if (!pushed_h && !pushed_v)
        return !clamped;
    const bool inside = rect.left() >= 0 && rect.top() >= 0 && rect.right() <= w && rect.bottom() <= h;
    if (!inside)
        rect = current;
    return false;
}

QSizeF NearestFrameGaps(const QRectF& f, std::span<const FrameBox> others)
{
    double gap_x = kNoFrameGap;
    double gap_y = kNoFrameGap;
    for (const FrameBox& other : others) {
        const QRectF& o = other.outer;
        if (o.intersects(f))
            return {0, 0};
        for (const QPointF corner :
             {f.topLeft(), QPointF(f.right(), f.top()), QPointF(f.left(), f.bottom()), f.bottomRight()}) {
            const double dx = std::clamp(corner.x(), o.left(), o.right()) - corner.x();
            const double dy = std::clamp(corner.y(), o.top(), o.bottom()) - corner.y();
            if (dx != 0)
                gap_x = std::min(gap_x, std::abs(dx));
            if (dy != 0)
                gap_y = std::min(gap_y, std::abs(dy));
        }
    }
    return {static_cast<float>(gap_x), static_cast<float>(gap_y)};
}

QSizeF DefaultFrameExtents(const QRectF& f, QSizeF gaps, QSizeF size, const PreferredExtents& preferred)
{
    const double x = std::min({f.left(), gaps.width(), size.width() - f.right(), preferred.left, preferred.right});
    const double y = std::min({f.top(), gaps.height(), size.height() - f.bottom(), preferred.top, preferred.bottom});
    return {x, y};
}

QColor NewGroupColor(std::span<const QColor> taken, const std::function<QColor()>& draw)
{
    constexpr int kMostDraws = 256;
    QColor colour;
    for (int i = 0; i < kMostDraws; ++i) {
        colour = draw();
        if (colour != QColor(0, 0, 0) && colour != QColor(255, 255, 255) &&
            std::find(taken.begin(), taken.end(), colour) == taken.end())
            break;
    }
    return colour;
}

int GroupEntryOf(int group_reference)
{
    constexpr int kSameImage = 0;
    constexpr int kUniqueImages = 1;
    if (group_reference == -1)
        return kUniqueImages;
    if (group_reference == 0)
        return kSameImage;
    return group_reference;
}

QRect BackgroundSourceRect(QSizeF bounds, QSize image)
{
    const double w = bounds.width();
    const double h = bounds.height();
    const double iw = image.width();
    const double ih = image.height();
    if (h / ih > w / iw) {
        const int width = static_cast<int>(ih * w / h);
        return {static_cast<int>((iw - width) / 2), 0, width, image.height()};
    }
    const int height = static_cast<int>(iw * h / w);
    return {0, static_cast<int>((ih - height) / 2), image.width(), height};
}

} // namespace ov::app
