// How the process's allocator treats large buffers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace ov {

/// For a program that streams through buffers of like size: a freed one is kept for the next, whichever thread asks.
/// Otherwise each goes back to the system, and is faulted in again page by page. Call it before starting threads.
void keep_freed_memory();

/// While one lives, blocks of 256 KB and more are mapped on their own, each given back to the system as it is freed:
/// a window whose tiles and copies come and go in such blocks returns all it took when it closes. Otherwise the
/// allocator keeps freed blocks of up to 32 MB for the next, as it learns to do by itself: threads that turn and
/// scale pictures then take their memory from their own arenas rather than mapping and unmapping each block, which
/// holds their arena's lock and the process's address space while every other thread waits. Thread-safe; nested
/// ones end with the outermost.
class LargeBlocksGivenBack {
public:
    LargeBlocksGivenBack();
    ~LargeBlocksGivenBack();
    LargeBlocksGivenBack(const LargeBlocksGivenBack&) = delete;
    LargeBlocksGivenBack& operator=(const LargeBlocksGivenBack&) = delete;
};

/// The most address space that this process may map, when it is held to a limit.
std::optional<std::uint64_t> address_space_limit();

/// What the system says it can give without swapping, from the "MemAvailable" line of `meminfo`. Allocation itself
/// never fails where memory is overcommitted, so this is what a large buffer must be weighed against. Nothing when the
/// file cannot be read or lacks the line.
std::optional<std::uint64_t> available_memory(const std::filesystem::path& meminfo = "/proc/meminfo");

} // namespace ov
