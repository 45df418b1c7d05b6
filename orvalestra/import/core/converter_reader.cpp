/*
 * Turns a converter's byte stream into pixels, read strictly in the order header, optional cut
 * paths, trailing block, rows, spot names. ConverterStreamReader checks the header and hands out
 * rows, and the three read functions each drive one reader through that order. A preview is scaled
 * while its rows arrive, a turned picture is held whole and then rearranged, and full-resolution
 * rows go through TurnedWriter into a record. Alpha is the first sample of a pixel throughout: the
 * two picture readers split it off at the end, while the full-resolution read blends it with the
 * paper row by row. The first two report trouble by throwing, the last in the outcome it returns.
 */
#include "import/core/converter_reader.h"

#include "imaging/row_stages.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fmt/core.h>
#include <limits>

namespace ov::app {
namespace {

// Stream rows are little-endian, and 16-bit samples go to the scaler as they stand.
static_assert(std::endian::native == std::endian::little);

// Also the interval at which a full-resolution read looks at the cancel flag, so a larger step
// makes a cancel slower to take hold.
constexpr int kProgressRowStep = 16;
/// No converter delivers a picture with a longer side (148 m at 720 dpi). Scaling tables grow with the sides before
/// any row has come.
constexpr int kLongestSide = 1 << 22;
// Percentages from here on are not reported: of 1000 rows, row 960 reports 96, while row 976
// rounds to 98 and stays silent.
constexpr int kLastHiResPercent = 98;

// The factors are widened before they are multiplied, so the product is not cut to 32 bits.
// RowBytes passes samples per pixel as the second factor.
std::uint64_t pixel_count(std::int64_t columns, std::int64_t rows)
{
    return static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(rows);
}

/// The rows of a stream as a chain's first stage. It counts what it pulled, so that the rest can be skipped.
class StreamRows : public imaging::RowSource {
public:
    // The format is copied from the header here, so ReadHeader must have run before. The reader is
    // only referenced and has to outlive the chain that owns this stage.
    explicit StreamRows(ConverterStreamReader& reader)
        : reader_(reader), format_{reader.header().data_columns, reader.header().data_rows,
                                   reader.header().samples_per_pixel, reader.header().bytes_per_sample}
    {
    }

    const imaging::RasterFormat& format() const override { return format_; }
    // The count rises only after a row has arrived whole; ReadRow throws otherwise, and also when
    // the span is not exactly one stream row long.
    void get_scanline(ByteSpan row) override
    {
        reader_.ReadRow(row);
        ++pulled_;
    }
    int pulled() const { return pulled_; }

private:
    ConverterStreamReader& reader_;
    imaging::RasterFormat format_;
    int pulled_ = 0;
};

// 666 becomes 668, and 668 stays. The limit on sides in ReadHeader keeps the addition far from
// overflow.
int round_up_to_4(int side)
{
    return (side + 3) / 4 * 4;
}

/// The picture's fields that the header alone gives.
ConverterPicture picture_of(const ConverterRasterHeader& header, int printer_dpi)
{
    ConverterPicture picture;
    picture.header = header;
    picture.width_in = header.width_in;
    picture.height_in = header.height_in;
    // Written as a negation so that a NaN width counts as unknown too. The width decides for both
    // sides: 3600 columns at 360 dpi give 10 inches, and the height is then computed as well,
    // whatever the header says of it.
    if (!(header.width_in > 0) && printer_dpi > 0) {
        picture.width_in = static_cast<float>(header.columns) / static_cast<float>(printer_dpi);
        picture.height_in = static_cast<float>(header.rows) / static_cast<float>(printer_dpi);
    }
    picture.channels = header.colour_samples();
    picture.bytes_per_sample = header.bytes_per_sample;
    picture.has_alpha = header.alpha;
    return picture;
}

/// Moves alpha out of interleaved pixels: the colour samples stay, and `alpha` gets one byte a pixel.
void split_alpha(ConverterPicture& picture)
{
    if (!picture.has_alpha)
        return;
    const std::size_t sample = static_cast<std::size_t>(picture.bytes_per_sample);
    const std::size_t pixel_in = sample * static_cast<std::size_t>(picture.channels + 1);
    const std::size_t pixel_out = pixel_in - sample;
    const std::size_t count = picture.pixels.size() / pixel_in;
    picture.alpha.resize(count);
    // Works in place from the front. With 8-bit RGB and alpha, pixel 2 moves from bytes 9-11 to
    // 6-8: the target never lies beyond the source, so no unread pixel is overwritten. The alpha
    // byte has to be taken before the colours are moved, since for pixel 0 they land on it.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* from = picture.pixels.data() + i * pixel_in;
        // The high byte of a little-endian 16-bit sample comes second.
        picture.alpha[i] = from[sample - 1];
        std::copy_n(from + sample, pixel_out, picture.pixels.data() + i * pixel_out);
    }
    picture.pixels.resize(count * pixel_out);
}

/// What comes between the header and the rows.
Bytes read_leading_blocks(InputStream& in, ConverterStreamReader& reader, bool block_may_be_short)
{
    // The paths are read only to get past them to the block; a fault in them throws even when the
    // block may be short.
    if (reader.header().flags & ConverterRasterHeader::kCutPaths)
        read_cut_paths(in);
    if (!block_may_be_short)
        return reader.ReadBlock();
    // A block that ends early counts as no profile. A header-only preview then still succeeds,
    // whereas one that goes on to the rows meets the end of the stream there.
    try {
        return reader.ReadBlock();
    } catch (const StreamError&) {
        return {};
    }
}

} // namespace

const ConverterRasterHeader& ConverterStreamReader::ReadHeader()
{
    header_ = read_converter_header(in_);
    // Later code relies on sides of at least 1: it divides by the column count and by the row
    // count, and clamps band sizes to a range from 1 to the rows.
    if (header_.rows < 1 || header_.columns < 1 || header_.data_rows < 1 || header_.data_columns < 1)
        throw StreamError("the converter's picture has no pixels");
    if (std::max({header_.rows, header_.columns, header_.data_rows, header_.data_columns}) > kLongestSide)
        throw StreamError("the converter's picture is larger than any picture");
    return header_;
}

Bytes ConverterStreamReader::ReadBlock()
{
    // The length comes from the header, so ReadHeader has to come first, and the cut paths, if
    // flagged, must have been read.
    return in_.read_bytes(static_cast<std::size_t>(header_.block_length));
}

std::uint64_t ConverterStreamReader::RowBytes() const
{
    // Alpha counts among the samples, and rows have no padding: 1000 columns of 4 samples at 2
    // bytes make 8000 bytes.
    return pixel_count(header_.data_columns, header_.samples_per_pixel) *
           static_cast<std::uint64_t>(header_.bytes_per_sample);
}

void ConverterStreamReader::ReadRow(ByteSpan row)
{
    // Checked before a byte is taken, since a wrong length would shift every later row. It is a
    // plain StreamError, as the stream itself has not run short.
    if (row.size() != RowBytes())
        throw StreamError("a row of the wrong length was asked for");
    try {
        in_.read_exact(row);
    } catch (const StreamError& error) {
        // The narrower type lets callers tell a stream that broke off within its rows from other
        // damage; the converter runs log a line of their own for it.
        throw ShortRowsError(error.what());
    }
}

std::vector<std::string> ConverterStreamReader::ReadSpotNames()
{
    std::vector<std::string> names;
    // A count of 0 or less gives an empty list. Nothing is reserved from the count, so the list
    // grows only with names that have really come.
    for (std::int32_t left = read_converter_count(in_); left > 0; --left) {
        // One byte more than the limit is allowed here, so that a name of 1024 bytes shows up as
        // too long in the check below while one of 1023 passes.
        std::optional<std::string> name = in_.read_line(kMostSpotNameBytes + 1);
        if (!name)
            throw StreamError("the spot colours end early");
        if (name->size() > kMostSpotNameBytes)
            throw StreamError("a spot colour's name is too long");
        names.push_back(std::move(*name));
    }
    return names;
}

int ScaledSide(int side, int scale_to, int longer)
{
    if (longer <= 0)
        return std::max(side, 1);
    // The product needs 64 bits: a side of 4194304 times 1536 is over 6 billion. The division cuts
    // off, so 2000 scaled by 1000 / 3000 gives 666, and a side that would vanish becomes 1.
    return static_cast<int>(std::max<std::int64_t>(std::int64_t(side) * scale_to / longer, 1));
}

ConverterPicture ReadRasterPreview(InputStream& in, const PreviewOptions& options, const ProgressReport& progress)
{
    const auto report = [&](int percent) {
        if (progress && !options.quiet)
            progress(percent);
    };
    ConverterStreamReader reader(in);
    const ConverterRasterHeader& header = reader.ReadHeader();
    ConverterPicture picture = picture_of(header, options.printer_dpi);

    // Rows that cover the image are scaled down to the limit here; fewer rows mean the converter
    // has already reduced the picture, and its size is taken as it comes. At a limit of 1000, 3000
    // x 2000 becomes 1000 x 666 and then 1000 x 668. Rounding up may pass the limit by as many as
    // 3 pixels.
    const bool whole = header.data_rows >= header.rows && header.data_columns >= header.columns;
    if (whole || options.quiet) {
        const int longer = std::max(header.rows, header.columns);
        const bool reduce = longer > options.limit && options.limit > 0;
        picture.columns = round_up_to_4(reduce ? ScaledSide(header.columns, options.limit, longer) : header.columns);
        picture.rows = round_up_to_4(reduce ? ScaledSide(header.rows, options.limit, longer) : header.rows);
    } else {
        picture.columns = header.data_columns;
        picture.rows = header.data_rows;
    }

    picture.profile = read_leading_blocks(in, reader, true);
    // The sizes are already those the full preview would have, but pixels and alpha stay empty
    // even when has_alpha is set.
    if (options.header_only)
        return picture;

    try {
        std::size_t row_bytes = reader.RowBytes();
        int pulled = 0;
        // The percentage is of preview rows, not stream rows. A preview of a single row reports 0,
        // which avoids a division by zero.
        const auto report_row = [&](int row) {
            if (row % kProgressRowStep == 0)
                report(picture.rows > 1 ? static_cast<int>(std::lround(row * 100.0 / (picture.rows - 1))) : 0);
        };
        // Equal sizes need no scaler, so the stream's rows go straight into the picture.
        if (picture.columns == header.data_columns && picture.rows == header.data_rows) {
            // Memory grows with the rows that really come, whatever the header claims.
            for (int row = 0; row < picture.rows; ++row, ++pulled) {
                report_row(row);
                picture.pixels.resize(picture.pixels.size() + row_bytes);
                // The span is taken after the resize, which may have moved the buffer.
                reader.ReadRow(ByteSpan(picture.pixels).last(row_bytes));
            }
        } else {
            auto rows = std::make_unique<StreamRows>(reader);
            // Ownership moves into the chain below, but the object stays where it is, so this
            // reference holds for as long as the chain lives.
            const StreamRows& source = *rows;
            // Filtering is on for both axes as soon as either shrinks. It stays off when sides
            // only grow, as when 1001 columns are rounded up to 1004.
            const bool reduces = picture.columns < header.data_columns || picture.rows < header.data_rows;
            imaging::ScaleParams params{.x = {.input_size = header.data_columns, .output_size = picture.columns},
                                        .y = {.input_size = header.data_rows, .output_size = picture.rows},
                                        .mode = imaging::ScaleMode::Interpolating,
                                        .kernel_parameter = 0.001f};
            params.x.filter = params.y.filter = reduces;
            const std::unique_ptr<imaging::RowSource> chain = imaging::make_s2f(std::move(rows), params);
            // From here on a row is one of the scaled preview, no longer one of the stream.
            row_bytes = chain->format().row_bytes();
            picture.pixels.resize(row_bytes * static_cast<std::size_t>(picture.rows));
            for (int row = 0; row < picture.rows; ++row) {
                report_row(row);
                chain->get_scanline(
                    ByteSpan(picture.pixels).subspan(row_bytes * static_cast<std::size_t>(row), row_bytes));
            }
            // Has to be read inside this block, since the chain and its source end with it. If
            // 3990 of 4000 rows were pulled, 10 are left to skip.
            pulled = source.pulled();
        }
        // A reduction may not need the last rows, but what follows them must be reached.
        in.skip(reader.RowBytes() * static_cast<std::uint64_t>(header.data_rows - pulled));
        // The names directly follow the last delivered row, so they can be read only once the skip
        // above has passed the unused rows.
        if (options.spot_names)
            picture.spot_names = reader.ReadSpotNames();
    } catch (const imaging::ImagingError& error) {
        // The scaler's errors become StreamError, so that callers have one type to catch. Progress
        // goes back to 0 on each way out of the row reading, success included.
        report(0);
        throw StreamError(error.what());
    } catch (...) {
        report(0);
        throw;
    }
    report(0);
    // Until now alpha went through the scaler as one more sample, so it is scaled just like the
    // colours.
    split_alpha(picture);
    return picture;
}

// In a picture of 2 rows x 3 columns, code 1 takes pixel (0, 2) to (0, 0) and (1, 0) to (2, 1);
// code 2 takes (0, 0) to (1, 2); code 3 takes it to (0, 1). Other codes leave the place as it is.
TurnedPlace TurnedPosition(int rotation, std::int64_t rows, std::int64_t columns, std::int64_t row, std::int64_t column)
{
    switch (rotation) {
    case 1:
        return {columns - 1 - column, row};
    case 2:
        return {rows - 1 - row, columns - 1 - column};
    case 3:
        return {column, rows - 1 - row};
    default:
        return {row, column};
    }
}

ConverterPicture ReadTurnedRaster(InputStream& in, int rotation)
{
    ConverterStreamReader reader(in);
    const ConverterRasterHeader& header = reader.ReadHeader();
    ConverterPicture picture = picture_of(header, 0);
    // Unlike in a preview, a block that ends early is an error here, because the rows are always
    // wanted.
    picture.profile = read_leading_blocks(in, reader, false);
    const bool quarter = rotation == 1 || rotation == 3;
    picture.columns = quarter ? header.data_rows : header.data_columns;
    picture.rows = quarter ? header.data_columns : header.data_rows;

    // Memory grows with the rows that really come, whatever the header claims.
    const std::size_t row_bytes = reader.RowBytes();
    Bytes delivered;
    for (int row = 0; row < header.data_rows; ++row) {
        delivered.resize(delivered.size() + row_bytes);
        reader.ReadRow(ByteSpan(delivered).last(row_bytes));
    }
    // Without a turn the buffer is handed over as it is; a turn needs a second buffer of the same
    // size beside it.
    if (rotation < 1 || rotation > 3) {
        picture.pixels = std::move(delivered);
    } else {
        // Alpha is included, so it turns together with its colours and is split off only
        // afterwards.
        const std::size_t pixel = row_bytes / static_cast<std::size_t>(header.data_columns);
        picture.pixels.resize(delivered.size());
        for (std::int64_t r = 0; r < header.data_rows; ++r)
            for (std::int64_t c = 0; c < header.data_columns; ++c) {
                const TurnedPlace to = TurnedPosition(rotation, header.data_rows, header.data_columns, r, c);
                // The source offset counts in stream columns, the target offset in the turned
                // picture's columns, which after a quarter turn are the stream's rows.
                std::copy_n(delivered.data() + (r * header.data_columns + c) * pixel, pixel,
                            picture.pixels.data() + (to.row * picture.columns + to.column) * pixel);
            }
    }
    split_alpha(picture);
    return picture;
}

Paper PaperOf(const ConverterRasterHeader& header)
{
    // Four samples decide before the Lab flag is looked at, and the flag counts only with exactly
    // three; grey and other channel counts get white.
    if (header.colour_samples() == 4)
        return Paper::NoInk;
    if (header.colour_samples() == 3 && (header.flags & ConverterRasterHeader::kLab))
        return Paper::LabWhite;
    return Paper::White;
}

namespace {

template <class Sample>
void flatten(const Sample* in, Sample* out, std::size_t pixels, int colour_samples, Paper paper)
{
    constexpr std::uint32_t full = std::numeric_limits<Sample>::max();
    const auto paper_of = [&](int channel) -> std::uint32_t {
        switch (paper) {
        case Paper::NoInk:
            return 0;
        case Paper::LabWhite:
            // The neutral value is the middle of the range: 255, 128, 128 for 8-bit samples and
            // 65535, 32768, 32768 for 16-bit ones.
            return channel == 0 ? full : (full + 1) / 2;
        case Paper::White:
            break;
        }
        return full;
    };
    // Worked out once for up to four channels; further channels take the full value as their paper
    // in the loop below.
    std::uint32_t paper_samples[4] = {};
    for (int channel = 0; channel < std::min(colour_samples, 4); ++channel)
        paper_samples[channel] = paper_of(channel);
    // Each sample is weighted by alpha and the paper by the rest: 100 at alpha 128 over white
    // gives (100 * 128 + 255 * 127) / 255 = 177, cut off. Alpha 0 gives exactly the paper, full
    // alpha exactly the sample.
    for (std::size_t p = 0; p < pixels; ++p) {
        const std::uint64_t alpha = *in++;
        for (int channel = 0; channel < colour_samples; ++channel) {
            const std::uint64_t bare = channel < 4 ? paper_samples[channel] : full;
            *out++ = static_cast<Sample>((*in++ * alpha + bare * (full - alpha)) / full);
        }
    }
}

} // namespace

void FlattenAlphaOverWhite(ByteView in, ByteSpan out, int colour_samples, int bytes_per_sample, Paper paper)
{
    const std::size_t sample = static_cast<std::size_t>(bytes_per_sample);
    const std::size_t pixels = in.size() / (sample * static_cast<std::size_t>(colour_samples + 1));
    // Checked before anything is written: 4000 bytes of 8-bit RGB with alpha are 1000 pixels and
    // need 3000 bytes. A longer output is accepted, and its tail is left alone.
    if (out.size() < pixels * sample * static_cast<std::size_t>(colour_samples))
        throw std::out_of_range("the flattened row does not fit");
    if (bytes_per_sample == 2)
        flatten(reinterpret_cast<const std::uint16_t*>(in.data()), reinterpret_cast<std::uint16_t*>(out.data()), pixels,
                colour_samples, paper);
    else
        flatten(in.data(), out.data(), pixels, colour_samples, paper);
}

namespace {

/// Copies `count` pixels of N bytes, `from` and `to` stepping by their own strides in bytes (negative runs backwards).
template <std::size_t N>
void copy_pixels(const std::uint8_t* from, std::ptrdiff_t from_step, std::uint8_t* to, std::ptrdiff_t to_step,
                 std::int64_t count)
{
    for (std::int64_t i = 0; i < count; ++i, from += from_step, to += to_step)
        std::memcpy(to, from, N);
}

/// The same for pixels of `pixel` bytes: a copy of a known size is a few moves, where a call for every pixel of a
/// turned picture takes longer than reading it.
void copy_pixels(std::size_t pixel, const std::uint8_t* from, std::ptrdiff_t from_step, std::uint8_t* to,
                 std::ptrdiff_t to_step, std::int64_t count)
{
    // The fixed sizes cover 1, 3 and 4 channels at one or two bytes a sample; other sizes, such as
    // 5 channels of one byte, take the slower loop with the same result.
    switch (pixel) {
    case 1:
        return copy_pixels<1>(from, from_step, to, to_step, count);
    case 2:
        return copy_pixels<2>(from, from_step, to, to_step, count);
    case 3:
        return copy_pixels<3>(from, from_step, to, to_step, count);
    case 4:
        return copy_pixels<4>(from, from_step, to, to_step, count);
    case 6:
        return copy_pixels<6>(from, from_step, to, to_step, count);
    case 8:
        return copy_pixels<8>(from, from_step, to, to_step, count);
    default:
        for (std::int64_t i = 0; i < count; ++i, from += from_step, to += to_step)
            std::memcpy(to, from, pixel);
    }
}

/// Writes turned rows into a record. Quarter turns gather a band of rows, which lands as one piece on every row of
/// the turned picture, so that a work file sees few large writes. The band is turned a block of columns at a time,
/// so that what one block reads and writes stays in the processor's cache.
class TurnedWriter {
public:
    TurnedWriter(HiResDataRecord& record, std::int64_t rows, std::int64_t columns, std::size_t pixel_bytes,
                 std::uint64_t band_bytes)
        : record_(record), rotation_(record.rotation), rows_(rows), columns_(columns), pixel_(pixel_bytes),
          row_bytes_(static_cast<std::size_t>(columns) * pixel_bytes)
    {
        if (rotation_ == 1 || rotation_ == 3) {
            // At least one row, even when a row is longer than the band, and never more than the
            // picture has: 64 MiB over rows of 30000 bytes gives 2236 rows.
            band_rows_ = static_cast<std::int64_t>(
                std::clamp<std::uint64_t>(band_bytes / row_bytes_, 1, static_cast<std::uint64_t>(rows_)));
            band_.resize(static_cast<std::size_t>(band_rows_) * row_bytes_);
            // Room for one block of turned columns: 139 band rows of 3-byte pixels need 64 * 139 *
            // 3 = 26688 bytes.
            pieces_.resize(static_cast<std::size_t>(std::min(kBlockColumns, columns_) * band_rows_) * pixel_);
        }
    }

    // For quarter turns, rows must come one after another without gaps, because a band remembers
    // only its first row. The other cases place each row by its own number.
    void put(std::int64_t r, ByteView row)
    {
        switch (rotation_) {
        case 1:
        case 3:
            return gather(r, row);
        case 2:
            reversed_.resize(row.size());
            // Reads forwards and writes backwards from the last pixel, so the samples within a
            // pixel keep their order.
            copy_pixels(pixel_, row.data(), pixel_step(), reversed_.data() + (columns_ - 1) * pixel_, -pixel_step(),
                        columns_);
            return record_.Write(static_cast<std::uint64_t>(rows_ - 1 - r) * row.size(), reversed_);
        default:
            return record_.Write(static_cast<std::uint64_t>(r) * row.size(), row);
        }
    }

    /// Writes a band that is not yet full.
    void finish()
    {
        // Has to be called after the last row, since the rows rarely fill the last band exactly. A
        // second call does nothing, because flush empties the band.
        if (gathered_ > 0)
            flush();
    }

private:
    /// Columns of the band turned at a time: their pieces take a few dozen kilobytes in a memory band.
    static constexpr std::int64_t kBlockColumns = 64;

    /// The band holds the stream's rows as they come.
    void gather(std::int64_t r, ByteView row)
    {
        if (gathered_ == 0)
            band_start_ = r;
        std::ranges::copy(row.first(row_bytes_), band_.begin() + static_cast<std::ptrdiff_t>(gathered_ * row_bytes_));
        if (++gathered_ == band_rows_)
            flush();
    }

    void flush()
    {
        // Turned to the left, stream row r lands in turned column r and stream column c on turned row columns - 1 - c;
        // turned to the right, in turned column rows - 1 - r and on turned row c. The band covers `gathered_` turned
        // columns from `first_column` on.
        const bool left = rotation_ == 1;
        // Right turns count from the far side: of 100 rows, a band of rows 20-29 lands in turned
        // columns 70-79, while a left turn puts it in 20-29.
        const std::int64_t first_column = left ? band_start_ : rows_ - (band_start_ + gathered_);
        // Follows the rows really gathered, so the pieces of a short last band lie close together
        // too. It is both the length of a piece and the distance between two.
        const std::size_t length = static_cast<std::size_t>(gathered_) * pixel_;
        const auto step = static_cast<std::ptrdiff_t>(length);
        for (std::int64_t block = 0; block < columns_; block += kBlockColumns) {
            const std::int64_t count = std::min(kBlockColumns, columns_ - block);
            // Piece i is the band's part of the turned row that stream column block + i lands on.
            for (std::int64_t k = 0; k < gathered_; ++k) {
                // A right turn puts the band's first row at the right end of each piece.
                const std::int64_t at = left ? k : gathered_ - 1 - k;
                // Spreads one band row over the pieces, one pixel to each, by stepping a whole
                // piece in the target for every pixel in the source.
                copy_pixels(pixel_, band_.data() + k * row_bytes_ + block * pixel_, pixel_step(),
                            pieces_.data() + at * pixel_, step, count);
            }
            for (std::int64_t i = 0; i < count; ++i) {
                const std::int64_t out_row = left ? columns_ - 1 - (block + i) : block + i;
                // A turned row is rows_ pixels wide. With 100 rows, 50 columns and 3-byte pixels,
                // a left band starting at row 20 puts stream column 0 on turned row 49, at byte
                // (49 * 100 + 20) * 3 = 14760.
                record_.Write((static_cast<std::uint64_t>(out_row) * rows_ + first_column) * pixel_,
                              ByteView(pieces_.data() + i * step, length));
            }
        }
        gathered_ = 0;
    }

    // Signed, because the half turn negates it to run backwards.
    std::ptrdiff_t pixel_step() const { return static_cast<std::ptrdiff_t>(pixel_); }

    HiResDataRecord& record_;
    int rotation_;
    std::int64_t rows_;
    std::int64_t columns_;
    std::size_t pixel_;
    std::size_t row_bytes_;
    // Stays 0, with both buffers below empty, unless the record asks for a quarter turn.
    std::int64_t band_rows_ = 0;
    Bytes band_;
    Bytes pieces_;
    std::int64_t band_start_ = 0;
    std::int64_t gathered_ = 0;
    Bytes reversed_;
};

} // namespace

HiResOutcome ReadHiResData(InputStream& in, HiResDataRecord& record, const ProgressReport& progress,
                           std::uint64_t band_bytes)
{
    ConverterStreamReader reader(in);
    try {
        const ConverterRasterHeader& header = reader.ReadHeader();
        // The record holds the picture as the region lies; the converter delivers the file as it stands, which a
        // quarter turn lays on its side.
        const bool quarter = record.rotation == 1 || record.rotation == 3;
        // A record 2000 wide and 3000 high with code 1 needs a stream of 3000 columns and 2000
        // rows.
        const std::int32_t columns = quarter ? record.height : record.width;
        const std::int32_t rows = quarter ? record.width : record.height;
        // Must come before any write: the row buffers and the turned offsets are worked out from
        // the stream's sizes, and only this check ties them to the record's.
        if (header.data_columns != columns || header.data_rows != rows || header.colour_samples() != record.channels ||
            header.bytes_per_sample != record.bytesPerSample)
            return {.failure =
                        fmt::format("Error: the converter delivered {} x {} pixels of {} channels and {} bytes a "
                                    "sample, not the {} x {} pixels of {} channels and {} bytes expected.",
                                    header.data_columns, header.data_rows, header.colour_samples(),
                                    header.bytes_per_sample, columns, rows, record.channels, record.bytesPerSample)};
        read_leading_blocks(in, reader, false);
    } catch (const StreamError& error) {
        return {.failure = fmt::format("Error: couldn't read the header of the hi res data: {}.", error.what())};
    }

    const ConverterRasterHeader& header = reader.header();
    // Colour samples only, as the record holds no alpha; a stream row with alpha is longer than
    // this times its columns.
    const std::size_t pixel_bytes = static_cast<std::size_t>(record.channels * record.bytesPerSample);
    Bytes stream_row(reader.RowBytes());
    Bytes flat_row(header.alpha ? static_cast<std::size_t>(header.data_columns) * pixel_bytes : 0);
    const Paper paper = PaperOf(header);
    TurnedWriter writer(record, header.data_rows, header.data_columns, pixel_bytes,
                        record.InMemory() ? std::min(band_bytes, kHiResMemoryBandBytes) : band_bytes);
    HiResOutcome outcome;
    try {
        for (int r = 0; r < header.data_rows; ++r) {
            if (r % kProgressRowStep == 0) {
                if (record.cancel.load()) {
                    // Rows already gathered are still written, so the record keeps what had
                    // arrived. The outcome then has no failure text, just the cancelled mark.
                    writer.finish();
                    return {.cancelled = true};
                }
                const int percent = static_cast<int>(std::lround(r * 100.0 / header.data_rows));
                if (progress && percent < kLastHiResPercent)
                    progress(percent);
            }
            // Only a failed read ends here. Errors from writing, including those of the finish
            // call in this handler, go on to the outer handlers.
            try {
                reader.ReadRow(stream_row);
            } catch (const StreamError&) {
                writer.finish();
                return {.failure = "Error during reading hi res data."};
            }
            if (header.alpha) {
                FlattenAlphaOverWhite(stream_row, flat_row, record.channels, record.bytesPerSample, paper);
                writer.put(r, flat_row);
            } else {
                writer.put(r, stream_row);
            }
        }
        writer.finish();
        // Set only after finish, since writing the last band can still fail; in the handlers below
        // it stays false.
        outcome.complete = true;
    } catch (const std::system_error& error) {
        outcome.failure = fmt::format("Error during writing hi res data: {}.", error.what());
    } catch (const std::out_of_range&) {
        outcome.failure = "Error during writing hi res data: the record has no room for the pixels.";
    }
    return outcome;
}

} // namespace ov::app
