// The printer-query progress block: while a printer query runs behind the layout program's progress dialog, the
// gateway posts one short text at a time into shared memory that the dialog polls.
#pragma once

#include "platform/named.h"

#include <optional>
#include <string>

namespace ov {

/// The lock that guards the block, and the block's own name.
inline constexpr std::string_view kProgressLockName = "OrvalestraParserSharedMemory";
inline constexpr std::string_view kProgressMappingName = "OrvalestraParserSharedMap";
/// A text and its terminating zero; the last byte of the block always stays zero.
inline constexpr std::size_t kProgressBlockSize = 1024;

/// The dialog's side: it creates the block, empty, before the gateway starts, and keeps it until the query ends.
class ProgressBlock {
public:
    ProgressBlock();

    /// The latest text; nothing when the lock is not free within `patience`.
    std::optional<std::string> latest(Duration patience = std::chrono::milliseconds(50)) const;

private:
    SharedMapping mapping_;
};

/// The gateway's side. Without the dialog's block every post is skipped.
class ProgressPoster {
public:
    /// Looks for the block once.
    ProgressPoster();

    bool linked() const { return mapping_.has_value(); }
    /// Replaces the text; what does not fit is cut.
    void post(std::string_view text) const;

private:
    std::optional<SharedMapping> mapping_;
};

} // namespace ov
