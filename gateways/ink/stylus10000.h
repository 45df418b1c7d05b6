// The ink pipeline of the six-ink Stylus printers, as gw_stylus10600 and the older gw_stylus10000 drive them.
#pragma once

#include "gateways/ink/options.h"
#include "gateways/ink/pipeline.h"

namespace ov::ink {

struct Stylus10000Inks {
    enum class Model { Stylus1270, Stylus5500, Stylus10000, Stylus2000, Stylus10600 };
    enum class InkSet {
        Dye,
        Pigment,
        Photo,
        Matte,
        Fifth,      ///< reached by its number alone; it prints much as Pigment does
        Monochrome, ///< six grays, on the 1270
    };
    enum class Build { Newer, Older };

    Model model = Model::Stylus10600;
    InkSet ink_set = InkSet::Dye;
    /// The older build has no 10600, and only Dye, Pigment and Monochrome.
    Build build = Build::Newer;
    bool variable_dots = true; ///< three dot sizes (two on the 2000) in two bits, else one in one
};

/// Takes rasters of 180, 360, 720 or 1440 pixels per inch with 3, 4 or 6 samples; the monochrome ink set takes 1 (an
/// amount of gray) or 6. Throws ProgramError, with exit code 2, for any other. The screen's coverage factor is chosen
/// here.
InkPipeline make_stylus10000_pipeline(const RasterFormat& raster, const DotLayout& layout, const Stylus10000Inks& inks,
                                      const InkOptions& options);

/// The stages of that pipeline.
Separation stylus10000_separation(const RasterFormat& raster, Resolution print, const Stylus10000Inks& inks,
                                  const InkOptions& options);
ScreenDesign stylus10000_screen(Resolution print, const Stylus10000Inks& inks);

} // namespace ov::ink
