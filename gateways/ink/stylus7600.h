// The ink pipeline of the Stylus Pro 7600 class: six to ten inks, among them the light blacks.
#pragma once

#include "gateways/ink/options.h"
#include "gateways/ink/pipeline.h"

namespace ov::ink {

struct Stylus7600Inks {
    enum class Mode {
        Colour, ///< the "KCMYcm" and "KMCMYcm" ink sets
        Blacks, ///< the "K" sets: whatever comes is printed with the blacks alone
        Gray,   ///< the "Gray" sets: three samples are an amount of gray and two tint axes
    };
    enum class Kind { Photo, Matte, Dye };

    Mode mode = Mode::Colour;
    Kind kind = Kind::Photo;
    int planes = 8;            ///< 6, 7, 8 or 10
    bool seven_inks = false;   ///< leaves light light black empty
    bool variable_dots = true; ///< three dot sizes in two bits, else one in one
    float screen_factor = 1;   ///< at most 1 / screen_factor of the positions ever get a dot
    bool shaped_hues = false;  ///< the hue ramps of the 2400 and the 2880
    std::optional<CalibrationName> calibration;
};

/// Takes rasters of 180, 360, 720 or 1440 pixels per inch with 1 (an amount of gray), 3 or 4 samples, or one sample
/// for each of 6, 7, 8 or 10 inks. Throws ProgramError, with exit code 2, for any other.
InkPipeline make_stylus7600_pipeline(const RasterFormat& raster, const DotLayout& layout, const Stylus7600Inks& inks,
                                     const InkOptions& options);

/// The stages of that pipeline.
Separation stylus7600_separation(const RasterFormat& raster, Resolution print, const Stylus7600Inks& inks,
                                 const InkOptions& options);
ScreenDesign stylus7600_screen(Resolution print, const Stylus7600Inks& inks);

} // namespace ov::ink
