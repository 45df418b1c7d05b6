// The types in which raw bytes are held and passed, and views between them and text or samples.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ov {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;

/// The memory of a string, vector, array or span.
template <class Range>
ByteView bytes_of(const Range& range)
{
    return {reinterpret_cast<const std::uint8_t*>(range.data()), range.size() * sizeof(*range.data())};
}

template <class Range>
ByteSpan writable_bytes_of(Range&& range)
{
    return {reinterpret_cast<std::uint8_t*>(range.data()), range.size() * sizeof(*range.data())};
}

inline std::string_view text_of(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace ov
