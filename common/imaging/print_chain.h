// The choice of the transform that takes one picture to the printer, whatever profiles it has or lacks.
#pragma once

#include "imaging/chains.h"

namespace ov::imaging {

struct SourceColour {
    ColourSpace space = ColourSpace::Rgb;
    /// Lab needs none. One that is made for another space gives way to the standard profile.
    std::optional<Profile> profile;
    /// The profile came with the picture, as against being assigned to it.
    bool embedded = false;

    bool operator==(const SourceColour&) const = default;
};

/// Cheap to copy. Pictures with equal sources and settings can share one.
struct PrintChain {
    ColourSpace space = ColourSpace::Rgb;
    /// What the picture is taken to be; nothing for Lab and for the printer's own values.
    std::optional<Profile> source;
    icRenderingIntent intent = icPerceptual;
    /// Null when pixels pass unchanged, a gray sample being repeated in every channel.
    Transform transform;
    int output_channels = 3;
    bool printer_has_gray_data = false;
};

/// Without a source profile, pixels in the printer's own space pass unchanged (that is how profiling charts are
/// printed), and others get the standard profile. Throws ImagingError.
PrintChain make_print_chain(const SourceColour& source, const ChainSettings& settings);
/// Without a printer profile the output is RGB: RGB and gray pass unchanged, the rest goes to the default printer.
PrintChain make_print_chain(const SourceColour& source);

/// The samples in a pixel for this printer: 1, 3 or 4. Throws ImagingError for a profile of another space.
int printer_channels(const Profile& printer);

} // namespace ov::imaging
