// How the process's allocator treats large buffers.
#pragma once

#include <cstdint>
#include <optional>

namespace ov {

/// For a program that streams through buffers of like size: a freed one is kept for the next, whichever thread asks.
/// Otherwise each goes back to the system, and is faulted in again page by page. Call it before starting threads.
void keep_freed_memory();

/// The most address space that this process may map, when it is held to a limit.
std::optional<std::uint64_t> address_space_limit();

} // namespace ov
