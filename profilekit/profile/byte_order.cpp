// Turning numbers, headers and LUT tags between a file's byte order and the machine's, in place.
#include "profilekit/profile/lut_tag.h"
#include "profilekit/profile/records.h"
#include "profilekit/profile/tone_curve.h"

using namespace ov;
using namespace ov::profilekit;

namespace {

void reverse_each(void* values, std::size_t width, std::ptrdiff_t count)
{
    auto* bytes = static_cast<std::uint8_t*>(values);
    for (std::ptrdiff_t i = 0; i < count; ++i, bytes += width)
        std::reverse(bytes, bytes + width);
}

/// Moves through a tag and reverses the fields that it passes.
class TagSwapper {
public:
    // `present_order` is the order that the tag has before the swap; the reader needs it to
    // understand counts and offsets.
    TagSwapper(icTagBase* tag, std::size_t size, std::endian present_order)
        : start_(reinterpret_cast<std::uint8_t*>(tag)), in_({start_, size}, present_order)
    {
    }

    /// For fields that stay as they are.
    ByteReader& in() { return in_; }

    template <class T>
    T swap()
    {
        const T value = in_.read<T>();
        // The value was read before, in the old order, so it can still serve as a count or offset
        // once its bytes are turned. position() now lies just past the field.
        reverse_each(start_ + in_.position() - sizeof(T), sizeof(T), 1);
        return value;
    }

    template <class T>
    void swap_array(std::uint64_t count)
    {
        const std::size_t offset = in_.position();
        // The reader moves on first, so if it refuses the length, the array is still untouched.
        // The 64 bits of `count` keep a 32-bit count from overflowing in the product.
        in_.skip(count * sizeof(T));
        reverse_each(start_ + offset, sizeof(T), count);
    }

private:
    std::uint8_t* start_;
    ByteReader in_;
};

void swap_curves(TagSwapper& tag, int count)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            skip_to_next_curve(tag.in());
        const auto type = tag.swap<icSignature>();
        tag.in().skip(4);
        if (type == 'curv') {
            tag.swap_array<std::uint16_t>(tag.swap<std::uint32_t>());
        } else {
            const int parameters = parameter_count(tag.swap<std::uint16_t>());
            tag.in().skip(2);
            tag.swap_array<std::int32_t>(parameters);
        }
    }
}

void swap_table_lut(TagSwapper& tag, icTagTypeSignature type, int inputs, int outputs)
{
    const std::vector<int> points(inputs, tag.in().u8());
    tag.in().skip(1);
    tag.swap_array<std::int32_t>(9);
    // The tables of 'mft1' are single bytes, which have no order.
    if (type == 'mft1')
        return;
    const int input_entries = tag.swap<std::uint16_t>();
    const int output_entries = tag.swap<std::uint16_t>();
    // Input tables, grid and output tables follow each other without gaps and are turned in one
    // go: 256 entries, 17 points and 3 channels on either side make 768 + 14739 + 768 numbers.
    tag.swap_array<std::uint16_t>(input_entries * inputs + grid_size(points, outputs) + output_entries * outputs);
}

void swap_staged_lut(TagSwapper& tag, icTagTypeSignature type, int inputs, int outputs)
{
    tag.in().skip(2);
    const auto next_offset = [&] { return tag.swap<std::uint32_t>(); };
    // Braces evaluate from left to right, so the five offsets are read in file order, which
    // function arguments would not promise.
    const StageOffsets offsets{next_offset(), next_offset(), next_offset(), next_offset(), next_offset()};
    // Offsets count from the start of the tag, and 0 marks a part that is absent.
    const auto go_to = [&](std::uint32_t offset) {
        tag.in().seek(offset);
        return offset != 0;
    };
    // B and M curves lie on the connection space side: the outputs of 'mAB ', the inputs of the
    // other type. The A curves take the opposite count.
    const int b_channels = type == 'mAB ' ? outputs : inputs;
    if (go_to(offsets.b_curves))
        swap_curves(tag, b_channels);
    if (go_to(offsets.matrix))
        tag.swap_array<std::int32_t>(12);
    if (go_to(offsets.m_curves))
        swap_curves(tag, b_channels);
    if (go_to(offsets.grid)) {
        const GridHeader grid = read_grid_header(tag.in(), inputs);
        if (grid.sample_bytes == 2)
            tag.swap_array<std::uint16_t>(grid_size(grid.points, outputs));
    }
    if (go_to(offsets.a_curves))
        swap_curves(tag, type == 'mAB ' ? inputs : outputs);
}

int swap_lut(icTagBase* base, std::size_t size, std::endian present_order)
{
    // The type is read as it stands in memory, so it must already be in the machine's order; it is
    // not turned here.
    if (!is_lut_type(base->type))
        return icOk;
    // A failure part of the way leaves the fields passed so far reversed.
    return guarded([&] {
        TagSwapper tag(base, size, present_order);
        tag.in().skip(kTagBaseSize);
        const int inputs = tag.in().u8();
        const int outputs = tag.in().u8();
        (is_table_lut_type(base->type) ? swap_table_lut : swap_staged_lut)(tag, base->type, inputs, outputs);
    });
}

} // namespace

int icIsBigEndian()
{
    return std::endian::native == std::endian::big;
}

void icSwap2(void* value)
{
    reverse_each(value, 2, 1);
}

void icSwap4(void* value)
{
    reverse_each(value, 4, 1);
}

void icSwap2Array(void* values, int count)
{
    reverse_each(values, 2, count);
}

void icSwap4Array(void* values, int count)
{
    reverse_each(values, 4, count);
}

void icSwapHeader(icHeader* header)
{
    for (std::uint32_t* field : {&header->size, &header->cmmId, &header->version, &header->deviceClass,
                                 &header->colorSpace, &header->pcs, &header->magic, &header->platform, &header->flags,
                                 &header->manufacturer, &header->model, &header->renderingIntent, &header->creator})
        icSwap4(field);
    icSwap2Array(&header->date, 6);
    icSwap4Array(&header->illuminant, 3);
    // Turned as one number of its whole width, not as several of four bytes.
    reverse_each(&header->attributes, sizeof header->attributes, 1);
}

void icSwapTagTable(void* entries, int count)
{
    reverse_each(entries, 4, std::ptrdiff_t{3} * count);
}

int icSwapLut(icTagBase* tag, std::size_t size)
{
    // The bytes are turned on any machine; asking icIsBigEndian first is up to the caller.
    return swap_lut(tag, size, std::endian::big);
}

void icSwapLut(icTagBase* tag)
{
    icSwapLut(tag, kUnknownSize);
}

void icUnSwapLut(icTagBase* tag)
{
    // Counts are read in the machine's order before they are turned away from it. Tags of the
    // staged types are left as they are.
    if (is_table_lut_type(tag->type))
        swap_lut(tag, kUnknownSize, std::endian::native);
}
