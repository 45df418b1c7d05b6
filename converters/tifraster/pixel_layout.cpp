/*
 * Turns one stored TIFF row into one row of the stream, at 8 or 16 bits a sample. A row that
 * already has the delivered form is copied whole; otherwise a converter fills the output channel
 * by channel. Alpha goes first, because dividing it out of the colours reads it back from the
 * output row. Colours other than palette ones are scaled to the full output range, then corrected
 * in place for their encoding.
 */
#include "converters/tifraster/pixel_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace ov::converters {
namespace {

using Colour = PixelLayout::Colour;

template <class T>
T load(ByteView row, std::size_t index)
{
    // Copied rather than cast, since a stored row need not be aligned for T.
    T value;
    std::memcpy(&value, &row[index * sizeof value], sizeof value);
    return value;
}

/// libtiff delivers whole-byte samples in the machine's order; others are packed from the high bit down.
std::uint32_t integer_at(ByteView row, std::size_t index, int bits)
{
    std::uint64_t value = 0;
    if (bits % 8 == 0) {
        std::memcpy(&value, &row[index * (bits / 8)], bits / 8);
        return static_cast<std::uint32_t>(value);
    }
    // A sample may straddle bytes, so all bytes it touches are gathered and the surplus low bits
    // shifted out. With 12 bits, sample 0 takes bytes 0 and 1 and shifts by 4; sample 1 ends at
    // bit 24 and shifts by 0. The mask drops what belongs to the sample before.
    const std::size_t first_bit = index * bits, end_bit = first_bit + bits;
    for (std::size_t byte = first_bit / 8; byte * 8 < end_bit; ++byte)
        value = value << 8 | row[byte];
    return static_cast<std::uint32_t>(value >> (8 - end_bit % 8) % 8 & ((std::uint64_t{1} << bits) - 1));
}

double half_precision(std::uint16_t word)
{
    const int exponent = word >> 10 & 0x1F, fraction = word & 0x3FF;
    if (exponent == 0x1F && fraction != 0)
        return std::nan("");
    // Normal numbers have an implied leading 1024: 0x3C00 has exponent 15 and gives 1024 / 1024 =
    // 1. Exponent 0 has none. Infinity comes out as 65536, which is enough because the caller
    // clamps to 1.
    const double size = exponent ? std::ldexp(1024 + fraction, exponent - 25) : std::ldexp(fraction, -24);
    return word & 0x8000 ? -size : size;
}

double real_at(ByteView row, std::size_t index, int bits)
{
    return bits == 16   ? half_precision(load<std::uint16_t>(row, index))
           : bits == 32 ? load<float>(row, index)
                        : load<double>(row, index);
}

/// Converts one row to samples of type T.
template <class T>
class RowConverter {
public:
    RowConverter(const PixelLayout& layout, const PictureFormat& format, std::span<const ByteView> planes, ByteSpan row)
        : layout_(layout), format_(format), planes_(planes), pixels_(reinterpret_cast<T*>(row.data()))
    {
    }

    void run()
    {
        const int first_colour = format_.alpha;
        if (format_.alpha)
            copy_sample(layout_.alpha_sample, 0);
        // Palette samples are indexes, so they must not pass through the scaling below.
        if (layout_.colour == Colour::Palette)
            return look_up_palette(first_colour);
        for (int sample = 0; sample < format_.colour_samples; ++sample) {
            const int channel = first_colour + sample;
            copy_sample(sample, channel);
            if (layout_.premultiplied && !format_.lab)
                unpremultiply(channel);
            if (layout_.colour == Colour::WhiteIsZero)
                change(channel, [](T value) { return kFull - value; });
            // Flipping the top bit moves signed values to around half scale: in 8 bits -128
            // becomes 0, 0 becomes 128 and 127 becomes 255.
            if (layout_.colour == Colour::SignedLab && sample > 0)
                change(channel, [](T value) { return value ^ (kFull / 2 + 1); });
            // This encoding's white is 0xFF00.
            if (layout_.colour == Colour::IccLab && sample == 0 && sizeof(T) == 2)
                change(channel, [](T value) { return std::min<std::uint32_t>((value * 257u + 128) / 256, kFull); });
        }
    }

private:
    static constexpr std::uint32_t kFull = std::numeric_limits<T>::max();

    /// Sets one channel of each pixel x to `value(x)`.
    template <class Value>
    void fill(int channel, Value value)
    {
        T* const to = pixels_ + channel;
        const std::size_t step = format_.samples(), count = format_.columns;
        for (std::size_t x = 0; x < count; ++x)
            to[x * step] = static_cast<T>(value(x));
    }

    T at(std::size_t x, int channel) const { return pixels_[x * format_.samples() + channel]; }

    template <class Change>
    void change(int channel, Change changed)
    {
        fill(channel, [&](std::size_t x) { return changed(at(x, channel)); });
    }

    /// Sets one channel from `value(row, index)` of a stored sample.
    template <class Value>
    void fill_from(int sample, int channel, Value value)
    {
        const ByteView row = planes_[layout_.planar ? sample : 0];
        // Interleaved samples sit side by side in plane 0: sample 2 of 4 in pixel 3 has index 2 +
        // 3 * 4 = 14.
        const std::size_t first = layout_.planar ? 0 : sample, step = layout_.planar ? 1 : layout_.samples;
        fill(channel, [=](std::size_t x) { return value(row, first + x * step); });
    }

    void copy_sample(int sample, int channel)
    {
        const int bits = layout_.bits;
        if (layout_.floating) {
            fill_from(sample, channel, [bits](ByteView row, std::size_t index) {
                const double value = real_at(row, index, bits);
                // The comparison also sends NaN to 0. Adding a half makes the later cast to T
                // round instead of truncate.
                return value > 0 ? std::min(value, 1.0) * kFull + 0.5 : 0;
            });
        } else if (bits == 8 * sizeof(T)) {
            fill_from(sample, channel, [](ByteView row, std::size_t index) { return load<T>(row, index); });
        } else {
            // The largest stored value lands exactly on full scale: from 4 to 8 bits the factor is
            // 255 / 15 = 17.
            const double scale = kFull / (std::ldexp(1.0, bits) - 1);
            fill_from(sample, channel,
                      [=](ByteView row, std::size_t index) { return integer_at(row, index, bits) * scale + 0.5; });
        }
    }

    void look_up_palette(int first_channel)
    {
        const std::size_t entries = layout_.palette.size() / 3;
        for (int colour = 0; colour < 3; ++colour)
            fill_from(0, first_channel + colour, [&](ByteView row, std::size_t index) {
                // The index is used as it is, so each colour needs an entry for every value the
                // bits can hold. With 16 entries, green for index 5 is at 21.
                return layout_.palette[colour * entries + integer_at(row, index, layout_.bits)];
            });
    }

    void unpremultiply(int channel)
    {
        // Needs channel 0 filled already. Colour 64 under alpha 128 becomes (64 * 255 + 64) / 128
        // = 128; a colour above its alpha is capped. Even at 16 bits the largest sum, 65535 *
        // 65535 + 32767, fits in 32 unsigned bits.
        fill(channel, [&](std::size_t x) {
            const std::uint32_t alpha = at(x, 0);
            return alpha ? std::min((at(x, channel) * kFull + alpha / 2) / alpha, kFull) : 0;
        });
    }

    const PixelLayout& layout_;
    const PictureFormat& format_;
    std::span<const ByteView> planes_;
    T* pixels_;
};

// Alpha rules out the plain copy, as it is stored after the colours but delivered before them.
bool is_stored_as_delivered(const PixelLayout& layout, const PictureFormat& format)
{
    return layout.colour == Colour::AsStored && !layout.floating && !layout.planar && !format.alpha &&
           layout.samples == format.colour_samples && layout.bits == 8 * format.bytes_per_sample;
}

} // namespace

void convert_pixels(const PixelLayout& layout, const PictureFormat& format, std::span<const ByteView> planes,
                    ByteSpan row)
{
    if (is_stored_as_delivered(layout, format))
        std::copy_n(planes[0].begin(), row.size(), row.begin());
    else if (format.bytes_per_sample == 1)
        RowConverter<std::uint8_t>(layout, format, planes, row).run();
    else
        RowConverter<std::uint16_t>(layout, format, planes, row).run();
}

} // namespace ov::converters
