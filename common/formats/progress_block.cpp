#include "formats/progress_block.h"

#include <algorithm>
#include <cstring>

namespace ov {
namespace {

/// The writer waits for as long as the reader takes, which is never more than a copy.
constexpr Duration kNoLimit = std::chrono::hours(24);

std::span<std::uint8_t> block_of(const SharedMapping& mapping)
{
    const std::span<std::uint32_t> words = mapping.words();
    return {reinterpret_cast<std::uint8_t*>(words.data()), kProgressBlockSize};
}

} // namespace

ProgressBlock::ProgressBlock() : mapping_(kProgressMappingName)
{
    if (auto lock = NamedLock::acquire(kProgressLockName, kNoLimit))
        std::ranges::fill(block_of(mapping_), 0);
}

std::optional<std::string> ProgressBlock::latest(Duration patience) const
{
    const auto lock = NamedLock::acquire(kProgressLockName, patience);
    if (!lock)
        return std::nullopt;
    const std::span<const std::uint8_t> block = block_of(mapping_);
    const auto end = std::find(block.begin(), block.end(), 0);
    return std::string(block.begin(), end);
}

ProgressPoster::ProgressPoster() : mapping_(SharedMapping::open_existing(kProgressMappingName)) {}

void ProgressPoster::post(std::string_view text) const
{
    if (!mapping_)
        return;
    try {
        const auto lock = NamedLock::acquire(kProgressLockName, kNoLimit);
        if (!lock)
            return;
        const std::span<std::uint8_t> block = block_of(*mapping_);
        const std::size_t count = std::min(text.size(), kProgressBlockSize - 1);
        std::memcpy(block.data(), text.data(), count);
        block[count] = 0;
    } catch (const std::system_error&) {
        // Progress is a courtesy: a lock that cannot be made leaves the text as it was.
    }
}

} // namespace ov
