/*
 * Unpacks the samples of an image stream row by row, gives them their colour or opacity, and
 * averages them in boxes where a reduction is asked for. The `_samples` functions describe the
 * layout of a row and supply its conversion; decode_image pulls rows from a SampleReader, sends
 * them through that conversion and appends the result to a StoredImage. Samples travel as one byte
 * apiece, so 256 table entries are enough. Rows come off the stream in sequence, and a row must be
 * used before the next is pulled.
 */
#include "converters/pdf/images/image_decoder.h"

#include "converters/pdf/document.h"
#include "converters/pdf/drawing/source.h"
#include "platform/memory.h"
#include "platform/simd.h"

#include <fmt/core.h>

#include <Stream.h>

#include <algorithm>
#include <cmath>

namespace ov::pdf {
namespace {

constexpr int kLevels = 256;
/// A row is held before its data is seen, so its claimed length must be bounded.
constexpr std::size_t kMostSamplesInRow = 1 << 23;

using LevelTable = std::array<std::uint8_t, kLevels>;

/// The value that a sample stands for. Of 16-bit samples only the high byte is read.
double decoded(const GfxImageColorMap& map, int component, int sample)
{
    // With 4 bits the highest sample is 15, so sample 5 in a decode range of 0 to 1 gives 1/3.
    // With 16 bits it is 255, to match the high byte that SampleReader delivers.
    const int highest = (1 << std::min(map.getBits(), 8)) - 1;
    return std::lerp(map.getDecodeLow(component), map.getDecodeHigh(component), static_cast<double>(sample) / highest);
}

LevelTable level_table(const GfxImageColorMap& map, int component)
{
    LevelTable table;
    // With fewer than 8 bits, the entries past the highest sample are filled but not looked up, as
    // SampleReader masks samples to their width. The clamp comes before the narrowing to a byte,
    // where a decode range beyond 0 to 1 would wrap around.
    for (int sample = 0; sample < kLevels; ++sample)
        table[sample] = std::lround(std::clamp(decoded(map, component, sample), 0.0, 1.0) * 255);
    return table;
}

PixelConversion look_up_levels(const LevelTable& table)
{
    return [table](const std::uint8_t* in, std::uint8_t* out, std::size_t count) {
        std::transform(in, in + count, out, [&](std::uint8_t sample) { return table[sample]; });
    };
}

/// For one component: every possible sample is converted beforehand.
PixelConversion look_up_pixels(const GfxImageColorMap& colours, const ColourMap& map, int channels)
{
    // Two entries for 1 bit, 256 for 8 or 16. The index needs no check, because the reader's
    // samples have no more bits than this.
    std::vector<Pixel> table(1 << std::min(colours.getBits(), 8));
    for (std::size_t sample = 0; sample < table.size(); ++sample) {
        const double value = decoded(colours, 0, static_cast<int>(sample));
        table[sample] = map(&value);
    }
    return [table, channels](const std::uint8_t* in, std::uint8_t* out, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c)
                *out++ = table[in[i]][c];
    };
}

/// For RGB and CMYK: whole rows go through the colour conversion.
PixelConversion convert_rows(const GfxImageColorMap& colours, const PixelConversion& convert)
{
    std::vector<LevelTable> tables;
    // Below 8 bits the samples must still be spread over 0 to 255: with 4 bits, 15 becomes 255.
    // With 16 bits the reader's high byte already has that range.
    bool as_stored = colours.getBits() >= 8;
    for (int c = 0; c < colours.getNumPixelComps(); ++c) {
        tables.push_back(level_table(colours, c));
        as_stored = as_stored && colours.getDecodeLow(c) == 0 && colours.getDecodeHigh(c) == 1;
    }
    if (as_stored)
        return convert;
    return [tables, convert](const std::uint8_t* in, std::uint8_t* out, std::size_t count) {
        Bytes levels(count * tables.size());
        for (std::size_t i = 0; i < levels.size(); i += tables.size())
            for (std::size_t c = 0; c < tables.size(); ++c)
                levels[i + c] = tables[c][in[i + c]];
        convert(levels.data(), out, count);
    };
}

PixelConversion map_each_pixel(const GfxImageColorMap& colours, const ColourMap& map, int channels)
{
    // The colour map is held by reference, so it must live until the last row has been converted.
    return [&colours, map, channels](const std::uint8_t* in, std::uint8_t* out, std::size_t count) {
        const int components = colours.getNumPixelComps();
        std::array<double, gfxColorMaxComps> values{};
        Pixel pixel{};
        for (std::size_t i = 0; i < count; ++i, in += components) {
            // A run of equal pixels is mapped once. The first pixel of a row is tested apart,
            // since there is nothing before it to compare with.
            if (i == 0 || !std::equal(in, in + components, in - components)) {
                for (int c = 0; c < components; ++c)
                    values[c] = decoded(colours, c, in[c]);
                pixel = map(values.data());
            }
            out = std::copy_n(pixel.begin(), channels, out);
        }
    };
}

/// Delivers the rows of a stream with one byte for each sample.
class SampleReader {
public:
    SampleReader(const ImageSource& source, const SampleMeaning& meaning)
        : stream_(*source.stream), bits_(meaning.bits), rows_left_(source.rows)
    {
        const std::size_t samples = static_cast<std::size_t>(source.columns) * meaning.components;
        // Checked before the buffers are sized and the stream is reset, so a refused image costs
        // no memory here.
        if (samples > kMostSamplesInRow || (bits_ != 1 && bits_ != 2 && bits_ != 4 && bits_ != 8 && bits_ != 16))
            throw PdfError("the page is damaged: an image has an impossible layout");
        samples_.resize(samples);
        packed_.resize((samples * bits_ + 7) / 8);
        stream_.reset();
    }
    SampleReader(const SampleReader&) = delete;
    ~SampleReader() { stream_.close(); }

    // Gives a pointer into the reader's own buffers, which the next call overwrites. Call it once
    // for each row, since the count of rows left decides how a shortage is treated.
    const std::uint8_t* next_row()
    {
        const int wanted = static_cast<int>(packed_.size());
        const int got = std::max(stream_.doGetChars(wanted, packed_.data()), 0);
        // Some writers drop the last few bytes; those keep the values of the row above. Beyond that the rest is
        // filled as Poppler fills it, with bytes of all ones.
        if (--rows_left_ > 0 ? got < wanted : got == 0) {
            // The last row gets here only when nothing came at all, as rows_left_ has then reached
            // zero. An earlier row gets here when a single byte is missing.
            std::fill(packed_.begin() + got, packed_.end(), 0xFF);
            if (!reported_short_) {
                note_on_this_page("the data of an image ends early, and the rest of the image is filled in");
                reported_short_ = true;
            }
        }
        if (bits_ == 8)
            return packed_.data();
        // The first sample sits in the highest bits of a byte. With 2 bits, sample 1 starts at bit
        // 2 and is shifted down by 8 - 2 - 2 = 4. With 16 bits the shift is 0 and the byte index
        // is 2 * i, the high byte.
        const int kept_bits = std::min(bits_, 8);
        for (std::size_t i = 0, bit = 0; i < samples_.size(); ++i, bit += bits_)
            samples_[i] = packed_[bit / 8] >> (8 - kept_bits - bit % 8) & ((1 << kept_bits) - 1);
        return samples_.data();
    }

private:
    Stream& stream_;
    int bits_;
    int rows_left_;
    bool reported_short_ = false;
    Bytes packed_;
    Bytes samples_;
};

OV_VECTORIZED void add_row(const std::uint8_t* __restrict row, std::uint32_t* __restrict sums, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        sums[i] += row[i];
}

/// `sums` holds the sum of `rows` rows for each sample. The last box of a row may be narrower.
void average_boxes(const std::vector<std::uint32_t>& sums, int rows, int across, int channels, Bytes& out)
{
    const int columns = static_cast<int>(sums.size() / channels);
    std::uint8_t* next = out.data();
    for (int left = 0; left < columns; left += across) {
        // Ten columns in boxes of 4 give widths of 4, 4 and 2, and the last box is divided by its
        // own smaller count.
        const int right = std::min(left + across, columns);
        const std::uint32_t count = rows * (right - left);
        for (int c = 0; c < channels; ++c) {
            // Starting from half the count rounds to nearest: (7 + 2) / 4 is 2. With boxes of at
            // most Reduction::kLargest a side the sum still fits 32 bits: 4096 * 4096 * 255 plus
            // half the count is 4,286,578,688.
            std::uint32_t sum = count / 2;
            for (int x = left; x < right; ++x)
                sum += sums[x * channels + c];
            *next++ = sum / count;
        }
    }
}

} // namespace

SampleMeaning colour_samples(GfxImageColorMap& colours, const ColourTarget& target)
{
    GfxColorSpace& space = *colours.getColorSpace();
    const bool has_spot_channels = !target.plates.empty() && !colorant_names(base_space(space)).empty();
    SampleMeaning meaning{.components = colours.getNumPixelComps(),
                          .bits = colours.getBits(),
                          .channels = has_spot_channels ? kPlateChannels : target.manager->components()};
    // One component is tested first: whatever its colour space, at most 256 colours need mapping.
    // Of the others, those without a sample space are mapped pixel by pixel.
    if (meaning.components == 1)
        meaning.convert = look_up_pixels(colours, make_colour_map(space, target), meaning.channels);
    else if (const std::optional<SampleSpace> samples = sample_space(space))
        meaning.convert = convert_rows(colours, target.manager->conversion(*samples));
    else
        meaning.convert = map_each_pixel(colours, make_colour_map(space, target), meaning.channels);
    return meaning;
}

SampleMeaning soft_mask_samples(const GfxImageColorMap& levels)
{
    return {.bits = levels.getBits(), .convert = look_up_levels(level_table(levels, 0))};
}

SampleMeaning stencil_samples(bool paints_ones)
{
    LevelTable table{};
    // The bool is the index: true makes sample 1 opaque, false sample 0. The other keeps the
    // table's zero.
    table[paints_ones] = 255;
    return {.convert = look_up_levels(table)};
}

// Compares samples as stored, without their decode range, and gives 0 where all components lie
// within their limits. The conversion keeps the `ranges` pointer itself, so that array must last
// as long as the conversion does.
SampleMeaning colour_key_samples(const GfxImageColorMap& colours, const int* ranges)
{
    const int components = colours.getNumPixelComps();
    // Limits for 16-bit samples are cut to the high byte too: 0x1200 to 0x12FF becomes 0x12 to
    // 0x12.
    const int dropped_bits = std::max(colours.getBits() - 8, 0);
    const auto convert = [=](const std::uint8_t* in, std::uint8_t* out, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i, in += components) {
            bool keyed = true;
            for (int c = 0; c < components; ++c)
                keyed = keyed && in[c] >= ranges[2 * c] >> dropped_bits && in[c] <= ranges[2 * c + 1] >> dropped_bits;
            out[i] = keyed ? 0 : 255;
        }
    };
    return {.components = components, .bits = colours.getBits(), .convert = convert};
}

ImageStore::Image decode_image(const ImageSource& source, const SampleMeaning& meaning, Reduction reduction,
                               ImageSpace& space)
{
    // A few kilobytes of a packed stream can stand for gigabytes of samples. An image that this process could not
    // even hold is refused before any of it is unpacked.
    const double decoded_bytes =
        std::ceil(1.0 * source.columns * meaning.components * meaning.bits / 8) * std::max(source.rows, 0);
    // The size is worked out in double, as the product could overflow an int: 100000 by 100000
    // pixels of 8-bit RGB are about 28610 MiB. Without a limit nothing is refused here.
    if (const std::optional<std::uint64_t> limit = address_space_limit(); limit && decoded_bytes > *limit)
        throw PdfError(
            fmt::format("the page holds an image of {} by {} pixels, whose {:.0f} MiB of samples are more than "
                        "the {} MiB of address space that this converter may use",
                        source.columns, source.rows, decoded_bytes / (1 << 20), *limit >> 20));
    SampleReader reader(source, meaning);
    // The divisions round up: 10 columns reduced by 4 give 3. Both sizes must be at least 1.
    const auto image = std::make_shared<StoredImage>(space, (source.columns - 1) / reduction.across + 1,
                                                     (source.rows - 1) / reduction.down + 1, meaning.channels);
    Bytes pixels(static_cast<std::size_t>(source.columns) * meaning.channels);
    if (reduction.across == 1 && reduction.down == 1) {
        for (int y = 0; y < source.rows; ++y) {
            meaning.convert(reader.next_row(), pixels.data(), source.columns);
            image->append_row(pixels);
        }
        return image;
    }

    std::vector<std::uint32_t> sums;
    Bytes reduced(static_cast<std::size_t>(image->columns()) * meaning.channels);
    for (int rows_left = source.rows; rows_left > 0; rows_left -= reduction.down) {
        const int rows = std::min(reduction.down, rows_left);
        sums.assign(pixels.size(), 0);
        for (int y = 0; y < rows; ++y) {
            // Averaging comes after the conversion, because samples may be palette indexes, whose
            // mean stands for no colour.
            meaning.convert(reader.next_row(), pixels.data(), source.columns);
            add_row(pixels.data(), sums.data(), sums.size());
        }
        average_boxes(sums, rows, reduction.across, meaning.channels, reduced);
        image->append_row(reduced);
    }
    return image;
}

} // namespace ov::pdf
