// What the profile catalogue gives a new region of any layout: its printer, proofer and colorize profiles and the
// source profiles by colour model, whether a canvas shows the layout or not.
#pragma once

#include "layout/model/region/region_host.h"

namespace ov::app {

class CICCEntity;

/// None chosen without a catalogue.
RegionColourDefaults ColourDefaultsOf(const CICCEntity* profiles);

} // namespace ov::app
