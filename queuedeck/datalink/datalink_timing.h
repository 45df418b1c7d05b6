// How fast the DataLink workflow polls and how long it waits. Tests make the pauses short.
#pragma once

#include "platform/fd.h"

namespace ov::queuedeck {

struct DataLinkTiming {
    Duration poll_interval = std::chrono::milliseconds(1000);
    /// For one command exchange with all its tries, and the longest wait of each try.
    Duration exchange_budget = std::chrono::milliseconds(5000);
    Duration pause_between_tries = std::chrono::milliseconds(100);
    /// Between the end of one sheet's cycle and the next cycle.
    Duration pause_between_cycles = std::chrono::seconds(2);
};

} // namespace ov::queuedeck
