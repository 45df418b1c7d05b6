// The image properties of a region that a settings snapshot carries: scale, step and repeat, opacity, shadow point.
#pragma once

class QSettings;

namespace ov::app {

struct ImageProperties {
    double Step = 1.0;
    double Repeat = 1.0;
    double StepSpace = 0;
    double RepeatSpace = 0;
    int DropMode = 0;
    /// The region's opacity, 1 to 255.
    int Opacity = 100;
    unsigned ShadowPoint = 50;

    bool operator==(const ImageProperties&) const = default;
};

inline constexpr const char* kImagePropertiesGroup = "ImageProperties";

/// Reads the group "ImageProperties" of `settings`; missing keys take the record's defaults.
void LoadImageProperties(ImageProperties& properties, QSettings& settings);
/// Writes the group "ImageProperties".
void SaveImageProperties(const ImageProperties& properties, QSettings& settings);

} // namespace ov::app
