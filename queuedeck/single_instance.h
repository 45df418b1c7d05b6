// Lets one queue viewer run per data root. The guard is a lock that the system releases when its holder ends, however
// it ends, so a crashed viewer never blocks the next start.
#pragma once

#include "platform/named.h"

namespace ov::queuedeck {

/// Nothing when another viewer holds the guard.
std::optional<NamedLock> claim_single_instance();

/// The exit code of a second start.
inline constexpr int kAlreadyRunning = -42;

} // namespace ov::queuedeck
