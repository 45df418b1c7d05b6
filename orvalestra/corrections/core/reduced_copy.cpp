/*
 * Makes a smaller copy of a picture band by band. MakeReducedCopy sets the copy's size and sample
 * depth, takes its memory and builds one scaler; the bands then run side by side through Reduce.
 * Each band works back from its output rows to the source rows it needs, reads them, sharpens them
 * if asked, scales them and writes its own rows of the copy. The bands share the picture, scaler
 * and sharpener as constants and write separate byte ranges, so no lock is taken here.
 */
#include "corrections/core/reduced_copy.h"

#include "corrections/core/view_geometry.h"
#include "imaging/scaler.h"
#include "platform/parallel.h"

#include <algorithm>
#include <cstring>

namespace ov::app {

namespace {

using imaging::Area;
using imaging::Window;

/// Source bytes that one band of output rows reads, about: enough rows for the scaler's overlap to matter little,
/// few enough that the bands that the processors make at once add little to the picture.
constexpr std::uint64_t kBandSourceBytes = std::uint64_t(2) << 20;
constexpr int kMostBandRows = 64;

imaging::RasterFormat FormatOf(const HiResDataRecord& picture)
{
    return {picture.width, picture.height, picture.channels, picture.bytesPerSample};
}

/// The rows of `rows` of the picture, whole, as samples.
template <class Sample>
std::vector<Sample> ReadRows(const HiResDataRecord& picture, imaging::Range rows)
{
    // Sample has to be as wide as the picture's bytesPerSample: the vector is counted in samples,
    // while Read takes its offset and length in bytes.
    std::vector<Sample> samples(static_cast<std::size_t>(rows.size()) * picture.width * picture.channels);
    picture.Read(rows.begin * picture.RowBytes(), writable_bytes_of(samples));
    return samples;
}

// In is the picture's sample type, Out the copy's. The source of neighbouring bands may overlap,
// their output does not.
template <class In, class Out>
void Reduce(const HiResDataRecord& picture, const imaging::Scaler& scaler,
            const std::optional<imaging::Sharpener>& sharpener, HiResDataRecord& copy, Area band)
{
    const int channels = picture.channels;
    const Area scaled_from = scaler.source_of(band);
    // The whole width is read: rows lie whole in the record, and the scaler's source is a band of full rows anyway.
    const Area full_rows = [&] {
        Area rows{{0, picture.width}, scaled_from.rows};
        if (sharpener)
            rows.rows = sharpener->source_of(rows).rows;
        return rows;
    }();
    const std::vector<In> source = ReadRows<In>(picture, full_rows.rows);
    const Window<const In> read = Window<const In>::packed(source.data(), full_rows, channels);

    std::vector<Out> out(static_cast<std::size_t>(band.columns.size()) * band.rows.size() * channels);
    const Window<Out> into = Window<Out>::packed(out.data(), band, channels);
    if (sharpener) {
        // The sharpener reads the wider band of rows but fills just those that the scaler asks
        // for.
        const Area sharpened_area{{0, picture.width}, scaled_from.rows};
        std::vector<std::uint16_t> sharpened(static_cast<std::size_t>(picture.width) * scaled_from.rows.size() *
                                             channels);
        const Window<std::uint16_t> sharp = Window<std::uint16_t>::packed(sharpened.data(), sharpened_area, channels);
        sharpener->sharpen(read, sharp);
        // The instance with 8-bit output is called only without a sharpener; this test spares it a
        // scale from 16 to 8 bits.
        if constexpr (std::is_same_v<Out, std::uint16_t>)
            scaler.scale(Window<const std::uint16_t>(sharp), into);
    } else {
        scaler.scale(read, into);
    }
    copy.Write(static_cast<std::uint64_t>(band.rows.begin) * copy.RowBytes(), bytes_of(out));
}

} // namespace

bool MakeReducedCopy(const HiResDataRecord& picture, int reduction,
                     const std::optional<imaging::Sharpening>& sharpening, HiResDataRecord& copy,
                     const jobcolour::CancelToken& cancel)
{
    const ViewSize reduced = ReducedSize({picture.width, picture.height}, std::max(1, reduction));
    std::optional<imaging::Sharpener> sharpener;
    if (sharpening) {
        imaging::RasterFormat format = FormatOf(picture);
        format.bytes_per_sample = 2;
        sharpener = imaging::Sharpener::for_picture(format, *sharpening);
    }
    copy.width = reduced.width;
    copy.height = reduced.height;
    copy.channels = picture.channels;
    // The bands choose their Out type by the same test, so the bytes they write agree with the
    // copy's RowBytes.
    copy.bytesPerSample = sharpener ? 2 : picture.bytesPerSample;
    copy.rotation = picture.rotation;
    // Comes after the sizes and depth, from which the memory is measured, and before the bands,
    // whose writes need it held.
    copy.HoldInMemory();

    imaging::ScaleParams params;
    params.x = {.input_size = picture.width, .output_size = reduced.width};
    params.y = {.input_size = picture.height, .output_size = reduced.height};
    params.channels = picture.channels;
    params.mode = imaging::ScaleMode::Interpolating;
    const imaging::Scaler scaler(params);

    // The bands are independent of each other and made side by side, each from the rows it reads.
    const std::uint64_t band_source = std::max<std::uint64_t>(picture.RowBytes(), 1) * std::max(1, reduction);
    // A picture 6000 RGB pixels wide in 8 bits has rows of 18000 bytes; reduced 4 times, an output
    // row stands for 72000, which gives bands of 29 rows. With 1000 output rows that makes 35
    // bands, the last of 14 rows.
    const int band_rows = static_cast<int>(std::clamp<std::uint64_t>(kBandSourceBytes / band_source, 1, kMostBandRows));
    const auto bands = static_cast<std::size_t>((reduced.height + band_rows - 1) / band_rows);
    parallel_for(bands, 1, [&](std::size_t first, std::size_t end) {
        for (std::size_t at = first; at < end && !cancel.cancelled(); ++at) {
            const int top = static_cast<int>(at) * band_rows;
            const Area band{{0, reduced.width}, {top, std::min(reduced.height, top + band_rows)}};
            if (picture.bytesPerSample == 2)
                Reduce<std::uint16_t, std::uint16_t>(picture, scaler, sharpener, copy, band);
            else if (sharpener)
                Reduce<std::uint8_t, std::uint16_t>(picture, scaler, sharpener, copy, band);
            else
                Reduce<std::uint8_t, std::uint8_t>(picture, scaler, sharpener, copy, band);
        }
    });
    // A cancel that arrives after the last band also gives false.
    return !cancel.cancelled();
}

} // namespace ov::app
