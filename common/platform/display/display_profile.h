// The colour profile that the desktop has set for a monitor, as the X server keeps it on the root window.
#pragma once

#include "platform/bytes.h"

#include <optional>

namespace ov {

/// The profile of monitor `monitor` of the display that $DISPLAY names: the root window's `_ICC_PROFILE` for the
/// first, `_ICC_PROFILE_<n>` for monitor n. Nothing without a display, without that property, or for one that holds
/// no bytes.
std::optional<Bytes> display_icc_profile(int monitor = 0);

} // namespace ov
