#include "platform/memory.h"

#include <climits>
#include <fstream>
#include <malloc.h>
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
