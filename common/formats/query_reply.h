// A gateway's answer to `-q`: the printer's type, its limits and its short lists of choices, in 500 bytes.
#pragma once

#include "platform/bytes.h"

#include <string>

namespace ov {

struct PageSize {
    std::string name;
    float width_in = 0;
    float length_in = 0;

    bool operator==(const PageSize&) const = default;
};

struct PrinterQueryReply {
    static constexpr std::size_t kSize = 500;
    /// Both bits of `flags` together: the gateway answers `-Q` with a printer description.
    static constexpr std::uint32_t kHasDescription = 0xC0000000;
    /// A bit of `flags`: the engine sends 16-bit samples.
    static constexpr std::uint32_t kTakesSixteenBits = 1 << 29;
    /// A bit of `flags` that gateways with gray ink sets clear for those.
    static constexpr std::uint32_t kTakesColour = 1 << 3;

    /// Not 0 when the printer cannot be reached.
    std::uint32_t status = 0;
    std::uint32_t flags = 0;
    std::uint32_t type_word = 0;
    /// Of the printable area that the gateway's options select.
    std::int32_t width_dots = 0;
    std::int32_t length_dots = 0;
    float max_width_in = 0;
    float max_length_in = 0;
    std::uint32_t default_resolution = 0;
    std::uint32_t default_quality = 0;
    std::uint32_t default_page_size = 0;
    /// The record has room for 10 page sizes, 17 qualities and 11 resolutions, and for names of 11 bytes.
    std::vector<PageSize> page_sizes;
    std::vector<std::string> qualities;
    std::vector<std::uint32_t> resolutions;
    /// Some gateways fill more places than their counts admit to. These go behind the lists; no reader sees them.
    std::vector<PageSize> uncounted_page_sizes;
    std::vector<std::uint32_t> uncounted_resolutions;

    bool has_description() const { return (flags & kHasDescription) == kHasDescription; }
    /// The printer family.
    int model_code() const { return static_cast<int>(type_word >> 8 & 0xFF); }

    bool operator==(const PrinterQueryReply&) const = default;
};

/// What the record has no room for is cut.
Bytes encode_query_reply(const PrinterQueryReply& reply);
/// Throws StreamError for fewer than 500 bytes.
PrinterQueryReply decode_query_reply(ByteView bytes);

} // namespace ov
