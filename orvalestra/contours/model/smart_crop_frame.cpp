/*
 * Computes crop frames with functions that keep no state: each takes a frame, a pointer position
 * or travel, and the window's size, and returns a new value. The hit test yields the handle that a
 * resize then drags, and the results convert to fractions of the window and back. Because QRect's
 * right and bottom are inclusive, a far edge is start plus size less one, which explains the ones
 * added and subtracted throughout.
 */
#include "contours/model/smart_crop_frame.h"

#include <algorithm>
#include <array>

namespace ov::app {
namespace {

bool within_handle(QPoint point, int cx, int cy)
{
    return std::abs(point.x() - cx) <= kCropHandleReach && std::abs(point.y() - cy) <= kCropHandleReach;
}

/// A frame of `width` by `height` whose corner `fixed` stays where it is in `frame`.
QRect keep_corner(const QRect& frame, CropHandle fixed, int width, int height)
{
    // A drag past the fixed corner would give a zero or negative size; held at one pixel, the
    // frame stops at that corner instead of turning over.
    width = std::max(width, 1);
    height = std::max(height, 1);
    switch (fixed) {
    case CropHandle::TopLeft:
        return {frame.left(), frame.top(), width, height};
    case CropHandle::TopRight:
        // With right at 99 and a width of 40, left becomes 60, so that columns 60 to 99 are
        // covered and the right edge has not moved.
        return {frame.right() - width + 1, frame.top(), width, height};
    case CropHandle::BottomLeft:
        return {frame.left(), frame.bottom() - height + 1, width, height};
    default:
        return {frame.right() - width + 1, frame.bottom() - height + 1, width, height};
    }
}

// Adds a half and truncates, so for values from zero up 2.4 gives 2 and 2.5 gives 3.
int rounded(double value)
{
    return static_cast<int>(value + 0.5);
}

} // namespace

CropHit HitTestCropFrame(const QRect& frame, QPoint point, bool aspect_free, bool control_held)
{
    const int x = frame.left();
    const int y = frame.top();
    const int right = frame.right();
    const int bottom = frame.bottom();
    const int mid_x = (x + right) / 2;
    const int mid_y = (y + bottom) / 2;
    struct Square {
        int cx, cy;
        bool corner;
        CropHandle handle;
        Qt::CursorShape cursor;
    };
    const std::array<Square, 8> squares{{
        {x, y, true, CropHandle::TopLeft, Qt::SizeFDiagCursor},
        {x, mid_y, false, CropHandle::Left, Qt::SizeHorCursor},
        {x, bottom, true, CropHandle::BottomLeft, Qt::SizeBDiagCursor},
        {mid_x, bottom, false, CropHandle::Bottom, Qt::SizeVerCursor},
        {right, bottom, true, CropHandle::BottomRight, Qt::SizeFDiagCursor},
        {right, mid_y, false, CropHandle::Right, Qt::SizeHorCursor},
        {right, y, true, CropHandle::TopRight, Qt::SizeBDiagCursor},
        {mid_x, y, false, CropHandle::Top, Qt::SizeVerCursor},
    }};
    // The first match wins, which matters on a small frame whose squares overlap: with a free
    // aspect a corner listed earlier hides the edge handle after it. With a fixed aspect the
    // corners are passed over and the edge behind them can still match.
    for (const Square& square : squares)
        if ((aspect_free || !square.corner) && within_handle(point, square.cx, square.cy))
            return {square.handle, square.cursor};
    if (control_held && frame.contains(point))
        return {CropHandle::None, Qt::SizeAllCursor};
    return {};
}

QRect MoveCropFrame(const QRect& frame, QPoint delta, QSize window, bool border_mode)
{
    int dx = delta.x();
    int dy = delta.y();
    if (!border_mode) {
        // The upper bound is raised to the lower one because `std::clamp` needs them in order. A
        // frame from 10 to 129 in a window 100 wide has bounds -10 and -30; both become -10, which
        // puts its left edge at 0.
        dx = std::clamp(dx, -frame.left(), std::max(window.width() - 1 - frame.right(), -frame.left()));
        dy = std::clamp(dy, -frame.top(), std::max(window.height() - 1 - frame.bottom(), -frame.top()));
    }
    return frame.translated(dx, dy);
}

QRect ResizeCropFrame(const QRect& frame, CropHandle handle, QPoint delta, QSize window, bool border_mode)
{
    const bool limit = !border_mode;
    const int x = frame.left();
    const int y = frame.top();
    const int right = frame.right();
    const int bottom = frame.bottom();
    // A frame rounded from a tiny crop can have no width or height, and both values are divisors
    // below.
    const double w = std::max(frame.width(), 1);
    const double h = std::max(frame.height(), 1);
    const int last_x = window.width() - 1;
    const int last_y = window.height() - 1;
    const int dx = delta.x();
    const int dy = delta.y();

    // An edge takes the other side along in proportion. A new size below a pixel is held at one, so that the next
    // step still has a size to take its ratio from.
    const auto along_height = [&](int height, int width_limit, CropHandle fixed) {
        if (limit)
            height = std::min(height, fixed == CropHandle::BottomRight ? bottom : last_y - y);
        height = std::max(height, 1);
        double r = height / h;
        // The dragged side gives way when the other would leave the window. A 200 by 100 frame
        // pulled to a height of 150 wants a width of 300; with a limit of 240 the ratio falls from
        // 1.5 to 1.2 and the height to 120.
        if (limit && static_cast<int>(w * r) > width_limit) {
            r = width_limit / w;
            height = rounded(h * r);
        }
        return keep_corner(frame, fixed, rounded(w * r), height);
    };
    const auto along_width = [&](int width, int height_limit, CropHandle fixed) {
        if (limit)
            width = std::min(width, fixed == CropHandle::BottomRight ? right : last_x - x);
        width = std::max(width, 1);
        double r = width / w;
        if (limit && static_cast<int>(h * r) > height_limit) {
            r = height_limit / h;
            width = rounded(w * r);
        }
        return keep_corner(frame, fixed, width, rounded(h * r));
    };

    QRect resized;
    switch (handle) {
    case CropHandle::Top:
        // Top and Left hold the bottom-right corner, so the side taken along grows leftwards or
        // upwards; Bottom and Right hold the top-left one, and it grows rightwards or downwards.
        resized = along_height(frame.height() - dy, right, CropHandle::BottomRight);
        break;
    case CropHandle::Bottom:
        resized = along_height(frame.height() + dy, last_x - x, CropHandle::TopLeft);
        break;
    case CropHandle::Left:
        resized = along_width(frame.width() - dx, bottom, CropHandle::BottomRight);
        break;
    case CropHandle::Right:
        resized = along_width(frame.width() + dx, last_y - y, CropHandle::TopLeft);
        break;
    case CropHandle::TopLeft:
        resized = keep_corner(frame, CropHandle::BottomRight, frame.width() - dx, frame.height() - dy);
        break;
    case CropHandle::TopRight:
        resized = keep_corner(frame, CropHandle::BottomLeft, frame.width() + dx, frame.height() - dy);
        break;
    case CropHandle::BottomLeft:
        resized = keep_corner(frame, CropHandle::TopRight, frame.width() - dx, frame.height() + dy);
        break;
    case CropHandle::BottomRight:
        resized = keep_corner(frame, CropHandle::TopLeft, frame.width() + dx, frame.height() + dy);
        break;
    case CropHandle::None:
        return frame;
    }
    // Corner drags have no limit of their own until this cut, which trims them at the window's
    // edges.
    return limit ? ClipCropFrame(resized, window) : resized;
}

QRect ZoomCropFrame(const CropZoomAnchor& anchor, int global_y)
{
    // The ratio is taken from the frame at the press, not from the last one shown, so rounding
    // does not build up during a drag. A press at row 400 with the pointer now at 200 doubles the
    // frame.
    const double r = static_cast<double>(anchor.pressGlobalY) / std::max(global_y, 1);
    const QRect& frame = anchor.frame;
    const double w0 = frame.width();
    const double h0 = frame.height();
    const double gw = w0 * r - w0;
    const double gh = h0 * r - h0;
    const int lx = rounded(gw * anchor.fx);
    const int ty = rounded(gh * anchor.fy);
    const int left = frame.left() - lx;
    const int top = frame.top() - ty;
    // The far edge gets what the near edge left of the growth. A frame 100 wide, doubled about
    // `fx` 0.25, moves 25 to the left and 75 to the right, so the press point stays over the same
    // part of the picture.
    const int right = frame.right() + static_cast<int>(gw - lx);
    const int bottom = frame.bottom() + static_cast<int>(gh - ty);
    return {left, top, std::max(right - left + 1, 1), std::max(bottom - top + 1, 1)};
}

QRect ClipCropFrame(const QRect& frame, QSize window)
{
    return frame.intersected(QRect(QPoint(0, 0), window));
}

QRect FrameOfRubberBand(const QRect& band, QSize window)
{
    const QRect whole(QPoint(0, 0), window);
    if (band.width() == 0 || band.height() == 0)
        return whole;
    // A band drawn leftwards or upwards has negative sizes and is turned round before the cut. One
    // wholly outside the window leaves nothing and counts as a click.
    const QRect inside = band.normalized().intersected(whole);
    return inside.isEmpty() ? whole : inside;
}

imaging::CropFractions CropOfFrame(const QRect& frame, QSize window)
{
    // At least one, so that a window without size does not divide by zero.
    const double w = std::max(window.width(), 1);
    const double h = std::max(window.height(), 1);
    return {frame.left() / w, frame.top() / h, frame.width() / w, frame.height() / h};
}

QRect FrameOfCrop(const imaging::CropFractions& crop, QSize window)
{
    const double w = window.width();
    const double h = window.height();
    return {rounded(w * crop.left), rounded(h * crop.top), rounded(w * crop.width), rounded(h * crop.height)};
}

QRect FrameOfPlacement(double offset_x, double offset_y, double zoom_x, double zoom_y, QSize window)
{
    const double w = window.width();
    const double h = window.height();
    const QPoint top_left(static_cast<int>(offset_x * w), static_cast<int>(offset_y * h));
    // Less one because this constructor takes the last pixel: offset 0.25 and zoom 0.5 in a width
    // of 200 give columns 50 to 149, a width of 100.
    const QPoint bottom_right(static_cast<int>((offset_x + zoom_x) * w - 1),
                              static_cast<int>((offset_y + zoom_y) * h - 1));
    return {top_left, bottom_right};
}

imaging::CropFractions CentredCropForSize(double natural_width, double natural_height, double width, double height)
{
    imaging::CropFractions crop;
    // A picture relatively wider than the asked size loses width, otherwise height. A 6 by 4
    // picture cropped for 4 by 4 keeps 2/3 of its width and starts at 1/6. All four sizes must be
    // above zero, since they serve as divisors.
    if (natural_width / natural_height > width / height) {
        crop.width = std::min(1.0, natural_height / height * width / natural_width);
        crop.left = (1 - crop.width) * 0.5;
    } else {
        crop.height = std::min(1.0, natural_width / width * height / natural_height);
        crop.top = (1 - crop.height) * 0.5;
    }
    return crop;
}

double CropDisplayScale(QSize preview, QSize screen, QSize& shown)
{
    double scale = 1;
    shown = preview;
    const int room_w = static_cast<int>(0.9 * screen.width());
    const int room_h = static_cast<int>(0.9 * screen.height());
    // Both sides are halved together until both fit: 3000 by 2000 on a 1920 by 1080 screen passes
    // 1500 by 1000, still too high, and ends at 750 by 500 with scale 0.25. The second test ends
    // the loop when the screen's size is zero and nothing could fit.
    while ((room_w < shown.width() || room_h < shown.height()) && (shown.width() > 1 || shown.height() > 1)) {
        scale *= 0.5;
        shown = QSize(shown.width() / 2, shown.height() / 2);
    }
    return scale;
}

} // namespace ov::app
