#include "formats/packbits.h"

#include "platform/stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ov {
namespace {

constexpr std::size_t kLongestPacket = 128;
constexpr std::uint64_t kEveryByte = 0x0101010101010101;

std::uint64_t eight_bytes(const std::uint8_t* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

/// The first of three equal bytes, or `end`. Screened rows have few, so it looks at eight places at once.
const std::uint8_t* find_triple(const std::uint8_t* at, const std::uint8_t* end)
{
    for (; end - at >= 10; at += 8) {
        const std::uint64_t word = eight_bytes(at);
        const std::uint64_t differs = (word ^ eight_bytes(at + 1)) | (word ^ eight_bytes(at + 2));
        if (const std::uint64_t zero_bytes = (differs - kEveryByte) & ~differs & (kEveryByte << 7))
            return at + std::countr_zero(zero_bytes) / 8;
    }
    for (; end - at >= 3; ++at)
        if (at[0] == at[1] && at[0] == at[2])
            return at;
    return end;
}

const std::uint8_t* end_of_run(const std::uint8_t* at, const std::uint8_t* end)
{
    const std::uint8_t value = *at;
    for (; end - at >= 8; at += 8)
        if (const std::uint64_t differs = eight_bytes(at) ^ (value * kEveryByte))
            return at + std::countr_zero(differs) / 8;
    while (at != end && *at == value)
        ++at;
    return at;
}

} // namespace

std::size_t pack_row(ByteSpan out, ByteView row)
{
    std::uint8_t* to = out.data();
    const std::uint8_t* at = row.data();
    const std::uint8_t* const end = at + row.size();
    while (at != end) {
        // A pair is worth a repeat packet only where it breaks no literal one. The last two bytes never start one.
        const std::uint8_t* const run = end - at >= 3 && at[0] == at[1] ? at : find_triple(at, end);
        while (at != run) {
            const std::size_t count = std::min<std::size_t>(run - at, kLongestPacket);
            *to++ = static_cast<std::uint8_t>(count - 1);
            to = std::copy_n(at, count, to);
            at += count;
        }
        if (at == end)
            break;
        for (const std::uint8_t* const run_end = end_of_run(at, end); run_end - at >= 2;) {
            const std::size_t count = std::min<std::size_t>(run_end - at, kLongestPacket);
            *to++ = static_cast<std::uint8_t>(1 - count);
            *to++ = *at;
            at += count;
        }
    }
    return static_cast<std::size_t>(to - out.data());
}

std::size_t unpack_row(ByteSpan row, ByteView packed)
{
    std::size_t used = 0;
    const auto take = [&](std::size_t count) {
        if (count > packed.size() - used)
            throw StreamError("a compressed row ends early");
        used += count;
        return &packed[used - count];
    };
    while (!row.empty()) {
        const int header = static_cast<std::int8_t>(*take(1));
        if (header == -128)
            continue;
        const std::size_t count = static_cast<std::size_t>(std::abs(header)) + 1;
        const std::size_t kept = std::min(count, row.size());
        if (header >= 0)
            std::copy_n(take(count), kept, row.data());
        else
            std::fill_n(row.data(), kept, *take(1));
        row = row.subspan(kept);
    }
    return used;
}

} // namespace ov
