// What saturated colours keep when black takes over, by ink set and resolution.
#pragma once

#include "gateways/ink/stylus10000/tuning.h"

namespace ov::ink::stylus10000 {

struct RemovalTuning {
    RemovalChains chains;
    /// For grays, in keeping with the chains.
    BlackGeneration black;
    /// Grays print as light as they are asked to be (lightness_black_curves), rather than as their colour would.
    bool true_grays = false;
};

RemovalTuning removal_for(const Stylus10000Inks& inks, Resolution print);

} // namespace ov::ink::stylus10000
