// The process's pool of worker threads, and a loop that is split over it.
#pragma once

#include <cstddef>
#include <functional>

namespace ov {

/// The processors that this process may use, or $OV_THREADS when set. Fixed at the first call.
unsigned thread_count();

/// Lowers the calling thread's priority, once, below that of threads that answer a user: for a thread that works in
/// the background, so that an interface thread which wakes finds a core rather than a queue of such work. The
/// process's first thread, which runs the interface, keeps its priority when a wait runs background work on it.
void yield_to_interactive_threads();

/// Runs `task`, which must not throw, on the pool. Tasks start in the order given.
void run_on_pool(std::function<void()> task);

/// Calls `body(begin, end)` for ranges that together cover 0 to `count`, each of `grain` items but for the last.
/// The caller works too, so loops may nest, and a single range runs inline. The first exception is rethrown. A loop
/// that a thread lowered by `yield_to_interactive_threads` starts is helped by threads as low as it.
void parallel_for(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body);

} // namespace ov
