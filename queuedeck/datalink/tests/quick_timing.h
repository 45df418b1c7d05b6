// Short pauses for the tests; the cutter's own pace is not theirs to wait for.
#pragma once

#include "queuedeck/datalink/datalink_timing.h"

namespace ov::queuedeck::test {

inline constexpr DataLinkTiming kQuickTiming{.poll_interval = Duration(20),
                                             .exchange_budget = Duration(400),
                                             .pause_between_tries = Duration(20),
                                             .pause_between_cycles = Duration(50)};

} // namespace ov::queuedeck::test
