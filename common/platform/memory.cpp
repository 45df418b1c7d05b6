#include "platform/memory.h"

#include <climits>
#include <fstream>
#include <malloc.h>
#include <mutex>
#include <string>
#include <sys/resource.h>

namespace ov {

void keep_freed_memory()
{
    constexpr int kLargestKeptBuffer = 32 << 20; // the allocator accepts no more
    ::mallopt(M_MMAP_THRESHOLD, kLargestKeptBuffer);
    ::mallopt(M_TRIM_THRESHOLD, INT_MAX);
    ::mallopt(M_ARENA_MAX, 1);
}

namespace {

constexpr int kOwnMappingBytes = 256 << 10;
/// The free top of a heap that goes back meanwhile: the allocator's own first choice.
constexpr int kTrimmedTopBytes = 128 << 10;
/// The largest block that the allocator, left to itself, comes to keep once freed, and the free top of a heap it
/// then keeps with it.
constexpr int kKeptBlockBytes = 32 << 20;
constexpr int kKeptTopBytes = 2 * kKeptBlockBytes;

/// How many scopes give large blocks back.
struct GivingBack {
    std::mutex lock;
    int depth = 0;
};

GivingBack& giving_back()
{
    static GivingBack state;
    return state;
}

} // namespace

LargeBlocksGivenBack::LargeBlocksGivenBack()
{
    GivingBack& state = giving_back();
    const std::lock_guard hold(state.lock);
    if (state.depth++ > 0)
        return;
    ::mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    ::mallopt(M_TRIM_THRESHOLD, kTrimmedTopBytes);
}

LargeBlocksGivenBack::~LargeBlocksGivenBack()
{
    GivingBack& state = giving_back();
    const std::lock_guard hold(state.lock);
    if (--state.depth > 0)
        return;
    // The allocator no longer learns its sizes once they were set: it gets those it would have come to.
    ::mallopt(M_MMAP_THRESHOLD, kKeptBlockBytes);
    ::mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
}

std::optional<std::uint64_t> address_space_limit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return limit.rlim_cur;
}

std::optional<std::uint64_t> available_memory(const std::filesystem::path& meminfo)
{
    std::ifstream in(meminfo);
    std::string key;
    std::uint64_t value = 0;
    std::string unit;
    while (in >> key >> value) {
        std::getline(in, unit);
        if (key == "MemAvailable:")
            return value * (unit.find("kB") != std::string::npos ? 1024 : 1);
    }
    return std::nullopt;
}

} // namespace ov
