// A gateway's answer to `-Q`: one block that says what the printer offers, as a binary record or an XML text.
#pragma once

#include "formats/query_reply.h"
#include "platform/stream.h"

namespace ov {

enum class DescriptionKind : std::uint32_t {
    Binary1 = 1,     ///< page sizes and qualities
    Binary2 = 2,     ///< page sizes, qualities and ink sets
    Binary3 = 3,     ///< also paper sources
    Binary4 = 4,     ///< kind 1 with one more value for each page size
    Binary5 = 5,     ///< also margins, borderless widths and the option word
    Binary6 = 6,     ///< also paper sources
    Binary664 = 664, ///< kind 6 with a longer head
    PropertyList = 7,
    PropertyListEx = 8,
    CanonXml = 9,
    MediaXml = 10,
};

/// The length of the size and kind words that open a block.
inline constexpr std::size_t kExtendedQueryHeaderSize = 8;

struct DescriptionBlock {
    DescriptionKind kind = DescriptionKind::Binary6;
    Bytes body;

    bool is_binary() const;

    bool operator==(const DescriptionBlock&) const = default;
};

/// The header, whose size word counts as the kind demands, and the body.
Bytes encode_description_block(const DescriptionBlock& block);
/// Nothing for a kind that is unknown. Throws StreamError for a short or malformed block.
std::optional<DescriptionBlock> read_description_block(InputStream& in);
/// The same with the 8 header bytes already read; `in` holds the body.
std::optional<DescriptionBlock> read_description_block(ByteView header, InputStream& in);

/// Paper widths that can be printed without a border, both bounds included.
struct WidthRange {
    float min_in = 0;
    float max_in = 0;

    bool operator==(const WidthRange&) const = default;
};

/// The content of the binary kinds. What a kind does not carry is not written, and is read as empty.
struct PrinterDescription {
    DescriptionKind kind = DescriptionKind::Binary6;
    std::int32_t width_dots = 0;
    std::int32_t length_dots = 0;
    float max_width_in = 0;
    float max_length_in = 0;
    std::uint32_t unit_resolution = 0;
    std::uint32_t option_flags = 0;
    std::vector<float> resolutions;
    std::vector<std::uint32_t> extra_values;
    /// The position in these four lists is the argument of `-s`, `-d`, `-I` and `-t`.
    std::vector<PageSize> page_sizes;
    std::vector<std::string> qualities;
    std::vector<std::string> ink_sets;
    std::vector<std::string> paper_sources;
    /// Sets of left, right, top and bottom: sheet, roll, borderless sheet, borderless roll.
    std::vector<float> margins_in;
    std::vector<WidthRange> borderless_widths;
    /// Kind 4's value for each page size.
    std::vector<std::uint32_t> page_values;
    /// Word 4. Kind 664 carries the printer's width class there; the others a constant that no reader looks at.
    std::uint32_t class_word = 3;

    bool operator==(const PrinterDescription&) const = default;
};

DescriptionBlock encode_printer_description(const PrinterDescription& description);
/// The longest name that a binary description may hold.
inline constexpr std::size_t kLongestDescriptionName = 1023;
/// Throws StreamError when the block is not binary, a list runs past its end or a name is too long.
PrinterDescription decode_printer_description(const DescriptionBlock& block);

} // namespace ov
