// How the process's allocator treats large buffers.
#pragma once

namespace ov {

/// For a program that streams through buffers of like size: a freed one is kept for the next, whichever thread asks.
/// Otherwise each goes back to the system, and is faulted in again page by page. Call it before starting threads.
void keep_freed_memory();

} // namespace ov
