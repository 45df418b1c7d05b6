#include "formats/packbits.h"

#include "platform/simd.h"
#include "platform/stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ov {
namespace {

constexpr std::size_t kLongestPacket = 128;
constexpr std::uint64_t kEveryByte = 0x0101010101010101;

/// For each byte of a row: whether the next equals it, whether the two next do, and whether a repeat packet may start
/// there, as a pair may where it breaks no literal packet. The last two bytes never start one.
enum Neighbours : std::uint8_t { kPair = 1, kTriple = 2, kRepeatStart = 4 };
/// The marks are read eight at a time; past the row's end they read as a triple, and as no pair.
constexpr std::size_t kPadding = 8;

std::uint64_t eight_bytes(const std::uint8_t* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

/// `marks` has room for the row and the padding.
OV_VECTORIZED void mark_neighbours(ByteView row, std::uint8_t* __restrict marks)
{
    const std::size_t size = row.size();
    const std::uint8_t* const bytes = row.data();
    for (std::size_t i = 0; i + 2 < size; ++i) {
        const bool pair = bytes[i] == bytes[i + 1];
        const bool triple = pair & (bytes[i] == bytes[i + 2]);
        marks[i] = static_cast<std::uint8_t>(pair | triple << 1 | pair << 2);
    }
    if (size >= 2)
        marks[size - 2] = bytes[size - 2] == bytes[size - 1] ? kPair : 0;
    if (size >= 1)
        marks[size - 1] = 0;
    std::fill_n(marks + size, kPadding, kTriple);
}

/// Where the next repeat packet starts, which is where the last ended or a literal packet starts: at `at` itself for a
/// pair, else at the next three equal bytes; the row's end if nowhere.
std::size_t next_run(const std::uint8_t* marks, std::size_t at)
{
    std::uint64_t found = eight_bytes(marks + at) & (kEveryByte * kTriple | kRepeatStart);
    while (found == 0) {
        at += 8;
        found = eight_bytes(marks + at) & kEveryByte * kTriple;
    }
    return at + std::countr_zero(found) / 8;
}

/// The end of the run of equal bytes that starts at `at`.
std::size_t end_of_run(const std::uint8_t* marks, std::size_t at)
{
    for (;; at += 8)
        if (const std::uint64_t last = ~eight_bytes(marks + at) & kEveryByte * kPair)
            return at + std::countr_zero(last) / 8 + 1;
}

} // namespace

std::size_t pack_row(ByteSpan out, ByteView row)
{
    // Screened rows change every few bytes: the bytes are compared with their neighbours once for the whole row, on
    // vectors, and the packets are then found eight marks at a time.
    thread_local Bytes marks_room;
    const std::size_t size = row.size();
    if (marks_room.size() < size + kPadding)
        marks_room.resize(size + kPadding);
    const std::uint8_t* const marks = marks_room.data();
    mark_neighbours(row, marks_room.data());

    std::uint8_t* to = out.data();
    std::uint8_t* const room_end = out.data() + out.size();
    const std::uint8_t* const bytes = row.data();
    std::size_t at = 0;
    while (at != size) {
        const std::size_t run = next_run(marks, at);
        while (at != run) {
            const std::size_t count = std::min(run - at, kLongestPacket);
            *to++ = static_cast<std::uint8_t>(count - 1);
            // Most literal packets are short: where there is room, a fixed copy of more than they hold takes no call.
            constexpr std::size_t kShortCopy = 32;
            if (count <= kShortCopy && size - at >= kShortCopy && room_end - to >= std::ptrdiff_t{kShortCopy})
                std::memcpy(to, bytes + at, kShortCopy);
            else
                std::memcpy(to, bytes + at, count);
            to += count;
            at += count;
        }
        if (at == size)
            break;
        for (const std::size_t run_end = end_of_run(marks, at); run_end - at >= 2;) {
            const std::size_t count = std::min(run_end - at, kLongestPacket);
            *to++ = static_cast<std::uint8_t>(1 - count);
            *to++ = bytes[at];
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
