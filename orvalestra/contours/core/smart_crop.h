// The arithmetic of the smart crop window: its crop frame in window pixels, which handle the pointer is over, how
// drags move, resize and zoom the frame, and the crop fractions that a frame or a requested size in inches gives.
#pragma once

#include "imaging/orientation.h"

#include <cstdint>
#include <optional>

namespace ov::app {

/// A frame of window pixels; `right` and `bottom` are its last column and row.
struct CropFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width - 1; }
    int bottom() const { return y + height - 1; }
    bool operator==(const CropFrame&) const = default;
};

using imaging::CropFractions;

enum class CropHandle { None, TopLeft, Left, BottomLeft, Bottom, BottomRight, Right, TopRight, Top };
enum class CropCursor { Arrow, SizeFDiag, SizeHor, SizeBDiag, SizeVer, SizeAll };

struct CropHit {
    CropHandle handle = CropHandle::None;
    CropCursor cursor = CropCursor::Arrow;
    bool operator==(const CropHit&) const = default;
};

/// Below this in size an aspect counts as free.
bool AspectIsFree(float aspect);

/// The handle whose 11-pixel square holds the point, corners only while the aspect is free; inside the frame with
/// Control held, the four-way arrows.
CropHit HitTestFrame(const CropFrame& frame, int x, int y, bool aspect_free, bool control_held);

/// How far a preview is shrunk, by halves, to fit in 90 % of the screen, and its size then.
struct DisplayFit {
    float scale = 1;
    int width = 0;
    int height = 0;
    bool operator==(const DisplayFit&) const = default;
};
DisplayFit FitToScreen(int width, int height, int screen_width, int screen_height);

/// The fit halved further, as the screen's size gives it, until it lies within the `room_width` × `room_height` that
/// the screen leaves for windows, where panels take more than the tenth that the screen's size keeps free.
DisplayFit FitInRoom(DisplayFit fit, int room_width, int room_height);

/// The frame moved by (dx, dy); outside border mode it stays inside the window of `width` × `height`.
CropFrame MoveFrame(const CropFrame& frame, int dx, int dy, int width, int height, bool border_mode);
/// The frame resized by a drag of `handle` by (dx, dy): edge handles keep the proportions, corners move their two
/// edges, and the opposite corner stays. It never becomes less than a pixel a side; outside border mode it stays in
/// the window.
CropFrame ResizeFrame(const CropFrame& frame, CropHandle handle, int dx, int dy, int width, int height,
                      bool border_mode);

/// A zoom drag in border mode: the frame at the press, grown about the press point (at fractions `fx`, `fy` of the
/// frame) as the pointer goes up the screen from `press_y` to `y` (global rows; row 0 counts as 1).
CropFrame ZoomFrame(const CropFrame& at_press, float fx, float fy, int press_y, int y);

/// The frame that a drawn band gives: parts left of or above the window cut off. A band without area (a click)
/// uncrops: the whole window.
CropFrame FrameOfBand(const CropFrame& band, int width, int height);

CropFractions FractionsOfFrame(const CropFrame& frame, int width, int height);
CropFrame FrameOfFractions(const CropFractions& crop, int width, int height);

/// The largest centred crop of a picture of this natural size (inches) with the proportions of `width` × `height`
/// (inches); nothing for a size under 0.1 inch.
std::optional<CropFractions> CentredCrop(double natural_width, double natural_height, float width, float height);

} // namespace ov::app
