#include "platform/memory.h"

#include <climits>
#include <malloc.h>

namespace ov {

void keep_freed_memory()
{
    constexpr int kLargestKeptBuffer = 32 << 20; // the allocator accepts no more
    ::mallopt(M_MMAP_THRESHOLD, kLargestKeptBuffer);
    ::mallopt(M_TRIM_THRESHOLD, INT_MAX);
    ::mallopt(M_ARENA_MAX, 1);
}

} // namespace ov
