// The choice of the profiles that a page is rendered through.
#pragma once

#include "converters/pdf/colour_settings.h"
#include "converters/pdf/document.h"
#include "converters/pdfraster/settings.h"

namespace ov::pdfraster {

/// The output profile is the first usable one of the output intent, the proofer's, the printer's and sRGB.
/// Separations need CMYK, and take the data root's blend profile in place of any other kind.
pdf::ColourSettings choose_profiles(const Settings& settings, const pdf::Document& document);

} // namespace ov::pdfraster
