// The layout program's side of the converter stream: one checked reader of the header, the trailing block, the rows
// and the spot-colour names, and what is made of them: screen previews reduced while they arrive, whole pictures turned
// by a quarter-turn code, and the full-resolution pixels that the corrections window works on.
#pragma once

#include "corrections/core/hires_data_record.h"
#include "formats/converter_stream.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace ov::app {

/// A spot colour's name is at most this long.
inline constexpr std::size_t kMostSpotNameBytes = 1023;

/// The stream ended within the pixel rows.
class ShortRowsError : public StreamError {
public:
    using StreamError::StreamError;
};

/// Reads one stream in order. Everything that the stream claims is checked before memory is spent on it; a stream
/// that ends early or contradicts itself throws StreamError.
class ConverterStreamReader {
public:
    explicit ConverterStreamReader(InputStream& in) : in_(in) {}

    /// Fails on rows -1, on a header that describes no picture, on a side below 1 of the image or of the rows that
    /// follow, and on sides longer than any picture's.
    const ConverterRasterHeader& ReadHeader();
    const ConverterRasterHeader& header() const { return header_; }
    /// The trailing block (an ICC profile, or contour data).
    Bytes ReadBlock();
    /// Of one delivered row.
    std::uint64_t RowBytes() const;
    void ReadRow(ByteSpan row);
    /// The count and names that `-sendSpots` adds after the rows of a composite page.
    std::vector<std::string> ReadSpotNames();

private:
    InputStream& in_;
    ConverterRasterHeader header_;
};

/// The side of a picture after scaling `side` by `scale_to` / `longer`, never below 1.
int ScaledSide(int side, int scale_to, int longer);

/// What a stream gave: its header, the sizes the layout works with, and the pixels, alpha apart.
struct ConverterPicture {
    ConverterRasterHeader header;
    /// Unknown sizes come from the printer's resolution.
    float width_in = 0;
    float height_in = 0;
    int columns = 0;
    int rows = 0;
    /// Colour channels, without alpha.
    int channels = 0;
    int bytes_per_sample = 1;
    bool has_alpha = false;
    Bytes profile;
    /// Interleaved colour samples, little-endian when they are 16 bits.
    Bytes pixels;
    /// One byte a pixel: the high byte of a 16-bit alpha sample.
    Bytes alpha;
    std::vector<std::string> spot_names;
};

struct PreviewOptions {
    /// The longer side of a screen preview (the preference "PreviewBitmapSize").
    int limit = 1536;
    /// What unknown sizes in inches are computed from.
    int printer_dpi = 360;
    /// The header and the block only.
    bool header_only = false;
    /// The stream ends in spot-colour names.
    bool spot_names = false;
    /// Leaves out the progress, and takes the preview's size from the image even when the rows delivered are fewer.
    bool quiet = false;
};

/// Percentages of the rows read so far.
using ProgressReport = std::function<void(int percent)>;

/// The screen preview of a stream: at most one delivered row is held besides the preview. Throws StreamError, after
/// a progress of 0.
ConverterPicture ReadRasterPreview(InputStream& in, const PreviewOptions& options, const ProgressReport& progress = {});

/// All pixels, turned by a quarter-turn code: 1 a quarter to the left, 2 a half, 3 a quarter to the right. Throws
/// StreamError.
ConverterPicture ReadTurnedRaster(InputStream& in, int rotation);

/// Where pixel (row, column) of a picture of `rows` x `columns` goes under a quarter-turn code, as (row, column) of the
/// turned picture.
struct TurnedPlace {
    std::int64_t row;
    std::int64_t column;
};
TurnedPlace TurnedPosition(int rotation, std::int64_t rows, std::int64_t columns, std::int64_t row,
                           std::int64_t column);

/// What a pixel without cover shows.
enum class Paper {
    White,
    /// CMYK is ink: no cover is no ink.
    NoInk,
    /// Full lightness with neutral a and b.
    LabWhite,
};
Paper PaperOf(const ConverterRasterHeader& header);

/// Composites pixels whose first sample is alpha over the paper. `out` takes the colour samples. Little-endian 16-bit
/// samples when `bytes_per_sample` is 2.
void FlattenAlphaOverWhite(ByteView in, ByteSpan out, int colour_samples, int bytes_per_sample, Paper paper);

/// The end of a full-resolution read.
struct HiResOutcome {
    bool complete = false;
    bool cancelled = false;
    /// Empty when complete; the debug log's line otherwise.
    std::string failure;
};

/// Turned work files are written in bands of at most this many bytes of stream rows.
inline constexpr std::uint64_t kHiResBandBytes = std::uint64_t(64) << 20;
/// A turned picture in memory takes bands of at most this many: enough for runs of many pixels on each turned row,
/// and little beside the picture, which a large band would add to by a good part of its size while it is gathered.
inline constexpr std::uint64_t kHiResMemoryBandBytes = std::uint64_t(4) << 20;

/// Reads a stream into the record's memory or work file, turned by its rotation code and flattened over the paper when
/// the stream has alpha; a record in memory takes bands of at most kHiResMemoryBandBytes. The stream carries the
/// picture unturned: one that, so turned, differs from the record's size, or has another channel count or depth,
/// fails. Progress stops below 98 percent; the record's cancel flag is looked at every 16 rows.
HiResOutcome ReadHiResData(InputStream& in, HiResDataRecord& record, const ProgressReport& progress = {},
                           std::uint64_t band_bytes = kHiResBandBytes);

} // namespace ov::app
