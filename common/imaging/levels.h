// Levels: a channel's black point, mid point and white point, read from and written into its tone curve. The black
// and white points are the first and the last knot's inputs; the mid point is the gamma that the inner knots follow
// between them. Fields show them on a scale of 0 to 4; a slider shows them as positions from 0 to 1. The histograms
// that go with them are counted by ComputeHistogram and drawn as bars here.
#pragma once

#include "imaging/histogram.h"
#include "imaging/tone_curves.h"

#include <optional>
#include <vector>

namespace ov::imaging {

/// What the fields of a typed level hold: 0 to 4 for positions 0 to 1.
constexpr double kLevelsScale = 4;

/// The mean over the inner knots of log Y / log X, the knots normalised to the unit square between the end knots (Y
/// turned over for a curve that falls); 1 with fewer than three knots or no finite quotient.
double EstimateGamma(const ToneCurve& curve);
/// Raises the normalised outputs of the inner knots so that the estimate becomes `gamma`; the end knots stay. A curve
/// whose end knots share their input or their output is left as it is.
void SetChannelGamma(ToneCurve& curve, double gamma);
/// The gamma of a mid position, which is first kept within 0.05 to 0.95.
double GammaOfMidPoint(double mid);
/// The mid position of a gamma: 0.5^(1/gamma), within 0 to 1.
double MidPointOfGamma(double gamma);

/// What the fields and the slider of a channel show.
struct LevelsReading {
    /// On the fields' scale.
    double blackField = 0;
    double midField = 2;
    double whiteField = 4;
    /// Slider positions: the black and the white marker, and the gray one between them.
    double sliderBlack = 0;
    double sliderMid = 0.5;
    double sliderWhite = 1;
    /// The curve's output falls: the markers trade places.
    bool falling = false;
};

LevelsReading ReadLevels(const ToneCurve& curve);

enum class LevelsMarker { Black = 0, Mid = 1, White = 2 };

/// A value typed into a field, on the fields' scale, kept within it. The black and the white point move the end
/// knot that the slider shows on that side and space the inner knots evenly; the mid point sets the gamma. False, with
/// the curve unchanged, when a black or white point would meet the other end: the curve would lose its input range.
/// The polylines are redrawn after a change.
bool TypeLevel(CToneCurves& curves, int curve, LevelsMarker marker, double typed);
/// A marker released at a slider position.
bool MoveLevelsMarker(CToneCurves& curves, int curve, LevelsMarker marker, double position);

/// The three markers of a levels slider while they are dragged. The black and the white marker keep 0.1 apart; the
/// gray one stays between them.
struct LevelsSlider {
    double black = 0;
    /// Relative, from the black marker to the white one.
    double mid = 0.5;
    double white = 1;

    void DragTo(LevelsMarker marker, double position);
    /// Where the marker of 15 pixels starts on a slider of `width` pixels.
    int MarkerLeft(LevelsMarker marker, int width) const;
};

/// A histogram's bars, each 0 to 1: divided by the largest bin, or by a tenth of it when that bin is over twenty times
/// the mean, and cut at 1.
std::vector<double> NormalizeHistogram(const Histogram& bins);
/// The bar heights of a pane `height` pixels high, two kept free; on a log scale an empty bin still shows a little.
std::vector<int> HistogramBarHeights(const std::vector<double>& normalized, int height, bool log_scale);

} // namespace ov::imaging
