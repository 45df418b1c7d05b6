// The change flags that tell the clients watching a printer what to fetch again.
#pragma once

#include "formats/spool_folder.h"
#include "platform/named.h"
#include "spool/protocol/protocol.h"

namespace ov::spool {

/// A process's registration with one printer's flags and those of the log.
class Monitor {
public:
    static constexpr int kSlots = 128;

    /// Not registered: it raises nothing and sees nothing.
    Monitor() = default;
    /// Registers to raise flags only, which takes no slot. Stays unregistered when that fails.
    static Monitor for_raising(const QueueFolder& queue);
    /// Registers as a watcher. Nothing when all slots are taken or the mappings cannot be made.
    static std::optional<Monitor> SetupIPCFam(const QueueFolder& queue);

    /// Every watcher sees each of these `Change` bits once.
    void raise(unsigned changes) const;
    /// What was raised since the last call.
    unsigned take_changes() const;

private:
    explicit Monitor(const QueueFolder& queue);
    std::span<std::uint32_t> group_of(Change change) const;

    std::optional<SharedMapping> printer_;
    std::optional<SharedMapping> log_;
    std::optional<int> slot_;
};

} // namespace ov::spool
