// The arithmetic of the smart crop window's frame: which handle lies under the pointer, how a drag moves, resizes or
// zooms the frame, and how the frame relates to the region's crop fractions and to a printed size. Frames are in the
// window's pixels; a frame's right and bottom are its last column and row, as QRect counts them.
#pragma once

#include "imaging/orientation.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace ov::app {

/// In the order the hit test tries them; the corners only while the aspect is free.
enum class CropHandle { None, TopLeft, Left, BottomLeft, Bottom, BottomRight, Right, TopRight, Top };

/// A handle is a square of this many pixels each side of its centre, borders included.
inline constexpr int kCropHandleReach = 5;

/// An aspect this close to 0 leaves the frame's proportions free.
inline bool CropAspectFree(float aspect)
{
    return std::abs(aspect) < 0.01f;
}

struct CropHit {
    CropHandle handle = CropHandle::None;
    Qt::CursorShape cursor = Qt::ArrowCursor;
};

/// The handle and cursor at a point; with Control held, the inside of the frame shows the four-way arrows.
CropHit HitTestCropFrame(const QRect& frame, QPoint point, bool aspect_free, bool control_held);

/// Shifts the frame by the pointer's travel; outside border mode the travel is first limited so that the frame stays
/// in a window of `window`.
QRect MoveCropFrame(const QRect& frame, QPoint delta, QSize window, bool border_mode);

/// Drags one handle by the pointer's travel. Edge handles keep the proportions, corners move their two edges; the
/// opposite corner stays. The frame keeps at least a pixel each way, and outside border mode stays in the window.
QRect ResizeCropFrame(const QRect& frame, CropHandle handle, QPoint delta, QSize window, bool border_mode);

/// Where a zoom drag began: the frame then, the press point as fractions of the picture under it, and the press's
/// global height on the screen.
struct CropZoomAnchor {
    QRect frame;
    double fx = 0;
    double fy = 0;
    int pressGlobalY = 0;
};
/// The frame grown or shrunk about the press point as the pointer goes up or down the screen; the top row reads as 1,
/// and the frame keeps at least a pixel each way.
QRect ZoomCropFrame(const CropZoomAnchor& anchor, int global_y);

/// The part of the frame that lies in the window.
QRect ClipCropFrame(const QRect& frame, QSize window);

/// What a rubber band leaves as the frame: its part inside the window. A click that drew nothing gives the whole
/// window, so that the picture is uncropped rather than cropped to nothing.
QRect FrameOfRubberBand(const QRect& band, QSize window);

/// The frame as fractions of the window, which stands for the whole picture.
imaging::CropFractions CropOfFrame(const QRect& frame, QSize window);
/// A crop's frame in a window of `window`, each value rounded.
QRect FrameOfCrop(const imaging::CropFractions& crop, QSize window);
/// A border's window on the picture as a frame: offsets and zooms are fractions of the border.
QRect FrameOfPlacement(double offset_x, double offset_y, double zoom_x, double zoom_y, QSize window);

/// The largest centred crop of a picture `natural_width` by `natural_height` that has the proportions of `width` by
/// `height`.
imaging::CropFractions CentredCropForSize(double natural_width, double natural_height, double width, double height);

/// How far the window shows the preview: halved until it fits in nine tenths of the screen. `shown` is the preview's
/// size halved as many times.
double CropDisplayScale(QSize preview, QSize screen, QSize& shown);

} // namespace ov::app
