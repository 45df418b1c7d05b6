// The colour profile that the desktop has set for a display, as the X server keeps it on the root window.
#pragma once

#include "platform/bytes.h"

#include <optional>

namespace ov {

/// The profile of `screen` of the display that $DISPLAY names (`_ICC_PROFILE` for screen 0, `_ICC_PROFILE_<n>` for
/// screen n; -1 for the display's default screen). Nothing when there is no display, no such property, or an empty
/// one.
std::optional<Bytes> display_icc_profile(int screen = -1);

} // namespace ov
