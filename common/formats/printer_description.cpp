/*
 * Turns a printer description into a little-endian binary body and back, and adds or strips the
 * size and kind words for binary and text kinds alike. One table row per kind drives both
 * directions: it says where the counts sit, which optional lists exist and where the head ends, so
 * writer and reader must walk the fields in the same order. Writing goes through
 * encode_printer_description, then encode_description_block; reading goes through
 * read_description_block, then decode_printer_description. Text kinds use only the header half,
 * their bodies passing through unchanged.
 */
#include "formats/printer_description.h"

#include "formats/byte_io.h"

namespace ov {
namespace {

struct KindLayout {
    DescriptionKind kind;
    std::size_t head_words = 0; ///< header included; 0 for the text kinds
    std::size_t counts_at = 56; ///< from the start of the block
    bool has_ink_sets = true;
    bool has_margins = false;
    bool has_sources = false;
    bool has_page_values = false;
    bool size_counts_header = true;

    // Bodies are held without the 8 header bytes, so kind 6 gives 32 * 4 - 8 = 120. With
    // head_words at 0 the unsigned subtraction would wrap, which is why callers take their layout
    // from binary_layout.
    std::size_t lists_offset() const { return head_words * 4 - kExtendedQueryHeaderSize; }
    // A body of 100 bytes is announced as 108 for kind 7 but as 100 for kind 9.
    std::size_t counted_header() const { return size_counts_header ? kExtendedQueryHeaderSize : 0; }
};

constexpr KindLayout kLayouts[] = {
    {.kind = DescriptionKind::Binary1, .head_words = 22, .counts_at = 52, .has_ink_sets = false},
    {.kind = DescriptionKind::Binary2, .head_words = 25},
    {.kind = DescriptionKind::Binary3, .head_words = 28, .counts_at = 60, .has_sources = true},
    {.kind = DescriptionKind::Binary4,
     .head_words = 23,
     .counts_at = 52,
     .has_ink_sets = false,
     .has_page_values = true},
    {.kind = DescriptionKind::Binary5, .head_words = 30, .has_margins = true},
    {.kind = DescriptionKind::Binary6, .head_words = 32, .has_margins = true, .has_sources = true},
    {.kind = DescriptionKind::Binary664, .head_words = 42, .has_margins = true, .has_sources = true},
    {.kind = DescriptionKind::PropertyList},
    {.kind = DescriptionKind::PropertyListEx},
    {.kind = DescriptionKind::CanonXml, .size_counts_header = false},
    {.kind = DescriptionKind::MediaXml, .size_counts_header = false},
};

// Word 3 of every binary kind; no reader looks at it.
constexpr std::uint32_t kHeadFlags = 0xA0000008;

const KindLayout* find_layout(DescriptionKind kind)
{
    for (const KindLayout& layout : kLayouts)
        if (layout.kind == kind)
            return &layout;
    return nullptr;
}

const KindLayout& binary_layout(DescriptionKind kind)
{
    const KindLayout* layout = find_layout(kind);
    if (!layout || layout->head_words == 0)
        throw StreamError("not a binary printer description");
    return *layout;
}

template <class List>
std::uint32_t count_of(const List& list)
{
    return static_cast<std::uint32_t>(list.size());
}

// Needs an empty writer, because both runs of padding are worked out from out.size() as the offset
// in the body.
void write_head(ByteWriter& out, const PrinterDescription& description, const KindLayout& layout)
{
    out.u32(0).u32(kHeadFlags).u32(description.class_word).i32(description.width_dots).i32(description.length_dots);
    out.f32(description.max_width_in).f32(description.max_length_in).u32(0).u32(description.unit_resolution);
    // Nine words, 36 bytes, are written by now. Kind 6 has its counts at 56 - 8 = 48 and gets 12
    // zero bytes; kind 1 has them at 44 and gets 8.
    out.zeros(layout.counts_at - kExtendedQueryHeaderSize - out.size());
    out.u32(count_of(description.resolutions)).u32(count_of(description.extra_values));
    out.u32(count_of(description.page_sizes)).u32(count_of(description.qualities));
    if (layout.has_ink_sets)
        out.u32(count_of(description.ink_sets));
    if (layout.has_margins)
        out.u32(count_of(description.margins_in)).u32(count_of(description.borderless_widths));
    if (layout.has_sources)
        out.u32(count_of(description.paper_sources));
    if (layout.has_margins)
        out.u32(description.option_flags);
    // Kind 6 has reached 48 + 9 * 4 = 84 here, so 36 zero bytes bring it to its lists at 120. A
    // new count must still fit below this offset, or the subtraction wraps.
    out.zeros(layout.lists_offset() - out.size());
}

void write_names(ByteWriter& out, const std::vector<std::string>& names)
{
    // The zero byte is the only separator, so a name must not contain one: read_name would take
    // the rest as the next name and shift everything after it.
    for (const std::string& name : names)
        out.bytes(name).u8(0);
}

std::string read_name(ByteReader& in)
{
    std::string name;
    while (const std::uint8_t byte = in.u8()) {
        // Checked once a further non-zero byte has arrived, so a name of exactly 1023 bytes passes
        // and the 1024th byte throws.
        if (name.size() == kLongestDescriptionName)
            throw StreamError("a name of a printer description is too long");
        name += static_cast<char>(byte);
    }
    return name;
}

std::vector<std::string> read_names(ByteReader& in, std::uint32_t count)
{
    // Even an empty name takes its zero byte, so a count above the bytes left cannot be true and
    // is refused before any name is read.
    if (count > in.remaining())
        throw StreamError("a printer description lists more names than it holds");
    std::vector<std::string> names;
    while (names.size() < count)
        names.push_back(read_name(in));
    return names;
}

} // namespace

bool DescriptionBlock::is_binary() const
{
    const KindLayout* layout = find_layout(kind);
    return layout && layout->head_words != 0;
}

Bytes encode_description_block(const DescriptionBlock& block)
{
    const KindLayout* layout = find_layout(block.kind);
    if (!layout)
        throw StreamError("unknown kind of printer description");
    ByteWriter out(std::endian::little);
    out.u32(static_cast<std::uint32_t>(block.body.size() + layout->counted_header()));
    return out.u32(static_cast<std::uint32_t>(block.kind)).bytes(block.body).take();
}

std::optional<DescriptionBlock> read_description_block(InputStream& in)
{
    const Bytes bytes = in.read_bytes(kExtendedQueryHeaderSize);
    return read_description_block(bytes, in);
}

std::optional<DescriptionBlock> read_description_block(ByteView bytes, InputStream& in)
{
    ByteReader header(bytes, std::endian::little);
    const std::uint32_t size = header.u32();
    const KindLayout* layout = find_layout(static_cast<DescriptionKind>(header.u32()));
    // The body has not been read at this point, so for an unknown kind it is still waiting in the
    // stream.
    if (!layout)
        return std::nullopt;
    // Keeps the subtraction below from wrapping to a huge length. A size equal to the counted
    // header is valid and gives an empty body.
    if (size < layout->counted_header())
        throw StreamError("a printer description is smaller than its header");
    return DescriptionBlock{layout->kind, in.read_bytes(size - layout->counted_header())};
}

// Returns the body without size and kind words. Lists that the kind has no place for are dropped
// without an error.
DescriptionBlock encode_printer_description(const PrinterDescription& description)
{
    const KindLayout& layout = binary_layout(description.kind);
    ByteWriter out(std::endian::little);
    write_head(out, description, layout);
    out.bytes(bytes_of(description.resolutions)).bytes(bytes_of(description.extra_values));
    // No count of its own is written for these values; the reader takes as many as there are page
    // sizes, so the two lists must be equally long.
    if (layout.has_page_values)
        out.bytes(bytes_of(description.page_values));
    for (const PageSize& page : description.page_sizes)
        out.f32(page.width_in).f32(page.length_in);
    // All the dimensions come first and all the names after them, hence two passes over the same
    // list.
    for (const PageSize& page : description.page_sizes)
        out.bytes(page.name).u8(0);
    write_names(out, description.qualities);
    if (layout.has_ink_sets)
        write_names(out, description.ink_sets);
    if (layout.has_sources)
        write_names(out, description.paper_sources);
    // The margin count in the head is in floats, not sets: four sets of four sides count as 16.
    if (layout.has_margins) {
        out.bytes(bytes_of(description.margins_in));
        for (const WidthRange& range : description.borderless_widths)
            out.f32(range.min_in).f32(range.max_in);
    }
    return {description.kind, out.take()};
}

PrinterDescription decode_printer_description(const DescriptionBlock& block)
{
    const KindLayout& layout = binary_layout(block.kind);
    ByteReader in(block.body, std::endian::little);
    in.skip(8);
    // Read ahead into a local because class_word is the last member of the struct, while its word
    // comes before the dimensions. The braced initialisers below run from left to right, so their
    // order must stay that of the stream.
    const std::uint32_t class_word = in.u32();
    PrinterDescription description{.kind = block.kind,
                                   .width_dots = in.i32(),
                                   .length_dots = in.i32(),
                                   .max_width_in = in.f32(),
                                   .max_length_in = in.f32()};
    description.class_word = class_word;
    in.skip(4);
    description.unit_resolution = in.u32();
    in.seek(layout.counts_at - kExtendedQueryHeaderSize);
    const std::uint32_t resolutions = in.u32();
    const std::uint32_t extra_values = in.u32();
    const std::uint32_t pages = in.u32();
    const std::uint32_t qualities = in.u32();
    const std::uint32_t ink_sets = layout.has_ink_sets ? in.u32() : 0;
    const std::uint32_t margins = layout.has_margins ? in.u32() : 0;
    const std::uint32_t ranges = layout.has_margins ? in.u32() : 0;
    const std::uint32_t sources = layout.has_sources ? in.u32() : 0;
    description.option_flags = layout.has_margins ? in.u32() : 0;

    // Jumps over the unused rest of the head, whose length differs by kind: the lists start at 120
    // for kind 6 and at 160 for kind 664.
    in.seek(layout.lists_offset());
    description.resolutions = in.array<float>(resolutions);
    description.extra_values = in.array<std::uint32_t>(extra_values);
    if (layout.has_page_values)
        description.page_values = in.array<std::uint32_t>(pages);
    // Each page size takes at least 9 bytes: the check comes before the allocation.
    if (pages > in.remaining() / 9)
        throw StreamError("a printer description lists more page sizes than it holds");
    while (description.page_sizes.size() < pages)
        description.page_sizes.push_back({.width_in = in.f32(), .length_in = in.f32()});
    for (PageSize& page : description.page_sizes)
        page.name = read_name(in);
    description.qualities = read_names(in, qualities);
    description.ink_sets = read_names(in, ink_sets);
    description.paper_sources = read_names(in, sources);
    description.margins_in = in.array<float>(margins);
    while (description.borderless_widths.size() < ranges)
        description.borderless_widths.push_back({in.f32(), in.f32()});
    return description;
}

} // namespace ov
