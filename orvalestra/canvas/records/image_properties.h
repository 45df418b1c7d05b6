// The image properties of a region that a settings snapshot carries: scale, step and repeat, opacity, shadow point.
#pragma once

namespace ov::app {

struct ImageProperties {
    double Step = 1.0;
    double Repeat = 1.0;
    double StepSpace = 0;
    double RepeatSpace = 0;
    int DropMode = 0;
    /// Percent.
    int Opacity = 100;
    unsigned ShadowPoint = 50;

    bool operator==(const ImageProperties&) const = default;
};

} // namespace ov::app
