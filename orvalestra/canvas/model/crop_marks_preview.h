// What the crop-marks panel's small preview shows: a picture's rectangle in the middle of the frame and, scaled so
// that the longest mark fits the quarter of the frame around it, the eight lines of its four crop marks.
#pragma once

#include <QLine>
#include <QRect>
#include <QSize>

#include <vector>

namespace ov::app {

struct SAppPreferences;

/// The crop-mark settings, in inches.
struct CropMarkValues {
    double top = 0;
    double bottom = 0;
    double side = 0;
    double length = 0;
    double cut = 0;

    static CropMarkValues Of(const SAppPreferences& preferences);
};

struct CropMarksPreview {
    /// The picture, a quarter of the frame in from each side.
    QRect image;
    /// By corner (top left, top right, bottom left, bottom right), the vertical line then the horizontal one; none
    /// when the marks have no extent to scale to.
    std::vector<QLine> lines;
};

CropMarksPreview CropMarksPreviewLines(const CropMarkValues& values, QSize frame);

} // namespace ov::app
