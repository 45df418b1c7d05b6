// The default tonings that new pictures take: a wide-gamut toning and narrow-gamut tints, each filled from the
// document chosen in the preferences and marked loaded while one is chosen. The window owns them.
#pragma once

#include "colour/records/global_toning.h"
#include "corrections/records/tints.h"

namespace ov::app {

struct DefaultToning {
    SGlobalToning DefaultWideGamutToning;
    /// `TintFlag` is its loaded flag.
    STints DefaultNarrowGamutTints;
};

} // namespace ov::app
