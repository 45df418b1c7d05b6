// The order in which the profile catalogue lists its profiles.
#pragma once

#include "colour/core/profile_info.h"

namespace ov::app {

/// By name, comparing UTF-16 code units, so that every list sorts as the catalogue's index files do.
bool ProfileNameLess(const CProfileInfo& a, const CProfileInfo& b);

} // namespace ov::app
