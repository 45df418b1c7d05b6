// A made-up printer, smooth and exactly invertible, from which the profiles for tests are computed.
#pragma once

#include "profilekit/generator/profile_writer.h"

namespace ov::profile_generator {

/// Each ink absorbs in three bands of the spectrum, and densities add. Colours are relative to the paper.
class PrinterModel {
public:
    /// Three inks (cyan, magenta, yellow) or four (and black).
    explicit PrinterModel(int inks);

    /// `inks` are amounts from 0 to 1.
    Triple xyz_of_inks(const Values& inks) const;
    /// What cannot be printed is clipped. Black takes over from the other inks towards the shadows.
    Values inks_for(const Triple& xyz) const;
    /// The luminance of the darkest neutral.
    double black() const;

private:
    double black_density_;
    numerics::Matrix densities_;
    numerics::Matrix inverse_densities_;
    numerics::Matrix bands_to_xyz_;
    numerics::Matrix xyz_to_bands_;
};

/// The L*a*b* that the same printer gives in its toned-gray mode. `gray` runs from 0 (paper) to 1; each of the two
/// tint drives from -1 to 1, the rows' towards yellow and the columns' towards red.
Triple toned_gray_lab(double gray, double row_tint, double column_tint);

} // namespace ov::profile_generator
