// Makes the source's white come out of a combined printer transform as bare paper, whatever rounding did to it.
#pragma once

#include "profilekit/profile/lut_tag.h"
#include "profilekit/transforms/chain.h"

namespace ov::profilekit {

/// `lut` is the sampled chain; `has_entry_curves` says that its input tables are the first step's curves.
void pin_paper_white(const Chain& chain, bool has_entry_curves, LutTag& lut);

} // namespace ov::profilekit
