/*
 * Computes the crop frame of a picture window: which handle the mouse is on, how the frame moves,
 * grows or zooms, and how it converts to and from fractions of the picture. A frame's right() and
 * bottom() are the last pixels inside it, so a width is right - left + 1, and much of the
 * arithmetic below rests on that. HitTestFrame yields the handle that ResizeFrame expects. Nothing
 * is remembered between calls; each function returns a new value. In border mode, moving and
 * resizing may take the frame past the window.
 */
#include "contours/core/smart_crop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ov::app {
namespace {

constexpr int kReach = 5;

bool near(int x, int y, int cx, int cy)
{
    // Covers a square of 11 by 11 pixels around the centre.
    return std::abs(x - cx) <= kReach && std::abs(y - cy) <= kReach;
}

/// Keeps the frame inside the window, at least a pixel a side.
CropFrame clipped(CropFrame f, int width, int height)
{
    // The far edges are taken before x and y move, so a part hanging out is cut off, not pushed
    // in: x -5 with width 20 becomes x 0 with width 15.
    int right = std::min(f.right(), width - 1);
    int bottom = std::min(f.bottom(), height - 1);
    f.x = std::clamp(f.x, 0, std::max(width - 1, 0));
    f.y = std::clamp(f.y, 0, std::max(height - 1, 0));
    // A frame wholly beyond the window shrinks to one pixel at its edge: x 120 in a window of 100
    // gives x 99 and width 1.
    right = std::max(right, f.x);
    bottom = std::max(bottom, f.y);
    f.width = right - f.x + 1;
    f.height = bottom - f.y + 1;
    return f;
}

// Rounds to the nearest whole number for values from 0 up; 2.5 gives 3.
int rounded(double value)
{
    return static_cast<int>(value + 0.5);
}

} // namespace

bool AspectIsFree(float aspect)
{
    // An aspect of about 0 stands for no fixed proportions.
    return std::fabs(aspect) < 0.01f;
}

CropHit HitTestFrame(const CropFrame& f, int x, int y, bool aspect_free, bool control_held)
{
    const int mid_x = (f.x + f.right()) / 2;
    const int mid_y = (f.y + f.bottom()) / 2;
    const struct {
        int cx, cy;
        bool corner;
        CropHit hit;
    } squares[] = {
        {f.x, f.y, true, {CropHandle::TopLeft, CropCursor::SizeFDiag}},
        {f.x, mid_y, false, {CropHandle::Left, CropCursor::SizeHor}},
        {f.x, f.bottom(), true, {CropHandle::BottomLeft, CropCursor::SizeBDiag}},
        {mid_x, f.bottom(), false, {CropHandle::Bottom, CropCursor::SizeVer}},
        {f.right(), f.bottom(), true, {CropHandle::BottomRight, CropCursor::SizeFDiag}},
        {f.right(), mid_y, false, {CropHandle::Right, CropCursor::SizeHor}},
        {f.right(), f.y, true, {CropHandle::TopRight, CropCursor::SizeBDiag}},
        {mid_x, f.y, false, {CropHandle::Top, CropCursor::SizeVer}},
    };
    // The first match wins, so on a frame small enough for the squares to overlap the order of the
    // table decides. With a fixed aspect the corners are passed over, because ResizeFrame changes
    // both sides independently there.
    for (const auto& square : squares)
        if ((aspect_free || !square.corner) && near(x, y, square.cx, square.cy))
            return square.hit;
    // Tested after the handles, so even with control held a handle goes before moving the frame.
    if (control_held && x >= f.x && x <= f.right() && y >= f.y && y <= f.bottom())
        return {CropHandle::None, CropCursor::SizeAll};
    return {};
}

DisplayFit FitToScreen(int width, int height, int screen_width, int screen_height)
{
    DisplayFit fit{1, width, height};
    // Halves until both sides fit in nine tenths of the screen: 4000 × 3000 on 1920 × 1080 ends at
    // 1000 × 750 with scale 0.25. The last condition ends the loop even when the screen size is 0.
    while ((static_cast<int>(0.9 * screen_width) < fit.width || static_cast<int>(0.9 * screen_height) < fit.height) &&
           (fit.width > 1 || fit.height > 1)) {
        fit.scale *= 0.5f;
        fit.width /= 2;
        fit.height /= 2;
    }
    return fit;
}

DisplayFit FitInRoom(DisplayFit fit, int room_width, int room_height)
{
    // Goes on from the scale already reached, so `fit.scale` still relates to the full picture if
    // it came from FitToScreen.
    while ((room_width < fit.width || room_height < fit.height) && (fit.width > 1 || fit.height > 1)) {
        fit.scale *= 0.5f;
        fit.width /= 2;
        fit.height /= 2;
    }
    return fit;
}

CropFrame MoveFrame(const CropFrame& frame, int dx, int dy, int width, int height, bool border_mode)
{
    if (!border_mode) {
        // A frame wider or higher than the window stays where it is along that side.
        const auto limited = [](int d, int low, int high) { return low <= high ? std::clamp(d, low, high) : 0; };
        // With x 10 and width 30 in a window of 100, dx may run from -10 to 60.
        dx = limited(dx, -frame.x, width - 1 - frame.right());
        dy = limited(dy, -frame.y, height - 1 - frame.bottom());
    }
    CropFrame moved = frame;
    moved.x += dx;
    moved.y += dy;
    return moved;
}

CropFrame ResizeFrame(const CropFrame& f, CropHandle handle, int dx, int dy, int width, int height, bool border_mode)
{
    // At least 1, since both serve as divisors below.
    const double w = std::max(f.width, 1);
    const double h = std::max(f.height, 1);
    const bool limit = !border_mode;
    int nw = f.width;
    int nh = f.height;
    // Edge handles keep the proportions: the dragged side decides, the other follows.
    const auto follow_height = [&](int new_height, int room_for_width) {
        nh = std::max(new_height, 1);
        double r = nh / h;
        // When the other side lacks room, it sets the ratio instead. A 40 × 20 frame dragged to
        // height 40 wants width 80; with room for 60 the ratio falls to 1.5 and the frame becomes
        // 60 × 30.
        if (limit && static_cast<int>(w * r) > room_for_width) {
            r = std::max(room_for_width, 1) / w;
            nh = std::max(rounded(h * r), 1);
        }
        nw = std::max(rounded(w * r), 1);
    };
    const auto follow_width = [&](int new_width, int room_for_height) {
        nw = std::max(new_width, 1);
        double r = nw / w;
        if (limit && static_cast<int>(h * r) > room_for_height) {
            r = std::max(room_for_height, 1) / h;
            nw = std::max(rounded(w * r), 1);
        }
        nh = std::max(rounded(h * r), 1);
    };
    CropFrame out = f;
    switch (handle) {
    case CropHandle::Top:
        follow_height(limit ? std::min(f.height - dy, f.bottom()) : f.height - dy, f.right());
        // Top and left drags keep the bottom right corner in place, so the position is worked back
        // from it once the size is known. Bottom and right drags keep the top left corner.
        out = {f.right() - nw + 1, f.bottom() - nh + 1, nw, nh};
        break;
    case CropHandle::Bottom:
        follow_height(limit ? std::min(f.height + dy, height - 1 - f.y) : f.height + dy, width - 1 - f.x);
        out = {f.x, f.y, nw, nh};
        break;
    case CropHandle::Left:
        follow_width(limit ? std::min(f.width - dx, f.right()) : f.width - dx, f.bottom());
        out = {f.right() - nw + 1, f.bottom() - nh + 1, nw, nh};
        break;
    case CropHandle::Right:
        follow_width(limit ? std::min(f.width + dx, width - 1 - f.x) : f.width + dx, height - 1 - f.y);
        out = {f.x, f.y, nw, nh};
        break;
    case CropHandle::TopLeft:
        // Corner drags size each side by itself, and the corner opposite stays put. The window
        // limit is applied only at the end.
        nw = std::max(f.width - dx, 1);
        nh = std::max(f.height - dy, 1);
        out = {f.right() - nw + 1, f.bottom() - nh + 1, nw, nh};
        break;
    case CropHandle::TopRight:
        nw = std::max(f.width + dx, 1);
        nh = std::max(f.height - dy, 1);
        out = {f.x, f.bottom() - nh + 1, nw, nh};
        break;
    case CropHandle::BottomLeft:
        nw = std::max(f.width - dx, 1);
        nh = std::max(f.height + dy, 1);
        out = {f.right() - nw + 1, f.y, nw, nh};
        break;
    case CropHandle::BottomRight:
        out = {f.x, f.y, std::max(f.width + dx, 1), std::max(f.height + dy, 1)};
        break;
    case CropHandle::None:
        break;
    }
    // Clipping also catches what rounding or a corner drag leaves outside.
    return limit ? clipped(out, width, height) : out;
}

CropFrame ZoomFrame(const CropFrame& at_press, float fx, float fy, int press_y, int y)
{
    // Moving up from the press point enlarges: pressed at 200 and now at 100 gives ratio 2. The
    // lower bound of 1 keeps the division valid when the mouse leaves through the top.
    const float r = static_cast<float>(std::max(press_y, 1)) / static_cast<float>(std::max(y, 1));
    const float w0 = static_cast<float>(at_press.width);
    const float h0 = static_cast<float>(at_press.height);
    const float gw = w0 * r - w0;
    const float gh = h0 * r - h0;
    // fx is the share of the growth that goes to the left. Width 100 at ratio 2 grows by 100; with
    // fx 0.25 the left edge moves out by 25 and the right by 75.
    const int lx = static_cast<int>(gw * fx + 0.5f);
    const int ty = static_cast<int>(gh * fy + 0.5f);
    const int left = at_press.x - lx;
    const int top = at_press.y - ty;
    // Takes the remainder after the left share was rounded, so that rounding is not counted twice.
    const int right = at_press.right() + static_cast<int>(gw - static_cast<float>(lx));
    const int bottom = at_press.bottom() + static_cast<int>(gh - static_cast<float>(ty));
    return {left, top, std::max(right - left + 1, 1), std::max(bottom - top + 1, 1)};
}

CropFrame FrameOfBand(const CropFrame& band, int width, int height)
{
    CropFrame frame = band;
    if (frame.x < 0) {
        // Adding the negative x removes the part outside: x -10 with width 30 becomes x 0 with
        // width 20. The right and bottom are not cut here.
        frame.width += frame.x;
        frame.x = 0;
    }
    if (frame.y < 0) {
        frame.height += frame.y;
        frame.y = 0;
    }
    // A band with nothing left selects the whole window.
    if (frame.width < 1 || frame.height < 1)
        return {0, 0, width, height};
    return frame;
}

CropFractions FractionsOfFrame(const CropFrame& frame, int width, int height)
{
    const double w = std::max(width, 1);
    const double h = std::max(height, 1);
    return {frame.x / w, frame.y / h, frame.width / w, frame.height / h};
}

CropFrame FrameOfFractions(const CropFractions& crop, int width, int height)
{
    // Undoes FractionsOfFrame for the same window size, and carries a crop over to another size.
    return {rounded(width * crop.left), rounded(height * crop.top), rounded(width * crop.width),
            rounded(height * crop.height)};
}

std::optional<CropFractions> CentredCrop(double natural_width, double natural_height, float width, float height)
{
    // The negated tests also turn away NaN sizes.
    if (width < 0.1f || height < 0.1f || !(natural_width > 0) || !(natural_height > 0))
        return std::nullopt;
    CropFractions crop;
    if (natural_width / natural_height > static_cast<double>(width) / height) {
        // The picture is wider than the target, so its sides are trimmed equally: 400 × 200 for a
        // 100 × 100 target keeps width 0.5 from left 0.25. The cap at 1.0 absorbs rounding.
        crop.width = std::min(1.0, natural_height / height * width / natural_width);
        crop.left = (1 - crop.width) * 0.5;
    } else {
        // The same for a picture that is taller: 200 × 400 keeps height 0.5 from top 0.25. With
        // equal proportions the height comes to 1 and nothing is trimmed.
        crop.height = std::min(1.0, natural_width / width * height / natural_height);
        crop.top = (1 - crop.height) * 0.5;
    }
    return crop;
}

} // namespace ov::app
