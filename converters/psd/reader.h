// The reader of Photoshop documents, for the converter and for previews. It keeps an index, never the picture.
#pragma once

#include "converters/psd/channel_rows.h"
#include "converters/psd/resources.h"
#include "converters/raster/picture.h"

namespace ov::converters {

struct PsdHeader {
    enum ColourMode { kGray = 1, kIndexed = 2, kRgb = 3, kCmyk = 4, kLab = 9 };

    int channels = 0;
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    /// Bits per sample.
    int depth = 0;
    int colour_mode = 0;
};

/// In pixels of the document; a layer may reach beyond it.
struct PsdLayerBounds {
    std::int64_t top = 0, left = 0, bottom = 0, right = 0;

    std::int64_t width() const { return right - left; }
    std::int64_t height() const { return bottom - top; }
};

/// Throws ForeignFile for a file of another format, and StreamError for damage.
class CPSDReaderModule {
public:
    /// Indexes a document of any depth and colour mode. The file stays the caller's, and its position is not moved.
    CPSDReaderModule(int fd, bool want_transparency);
    /// The same, for a document whose rows can be read; others throw UnsupportedPicture or StreamError.
    static CPSDReaderModule Open(int fd, bool want_transparency);
    /// What the header and resources show: the depth, the colour mode and a real composite image.
    void check_supported() const;
    /// What only the rows show: a palette, and a compression that can be undone. The first row is checked so too.
    void check_rows() const;

    const PsdHeader& header() const { return header_; }
    int GetSamplesPerPixel() const;
    int GetBytesPerSample() const { return header_.depth == 16 ? 2 : 1; }
    /// Pixels per inch, horizontal and vertical.
    std::pair<double, double> resolution() const;
    /// Empty when there is none.
    Bytes GetICCProfile() const;
    Contours contours() const;
    /// Nothing when none is stored, when it is damaged, or when it would lack the transparency that was asked for.
    std::optional<PsdThumbnail> ReadThumbnail() const;

    /// One row of the merged picture, interleaved: CMYK as ink, indexed colours looked up. With `leading_samples`,
    /// so many samples at the start of each pixel of `out` are left as they are.
    void ReadRow(ByteSpan out, std::int32_t row, int leading_samples = 0);

    /// Where the picture's transparency comes from, when that was wanted and found: the merged picture's own
    /// transparency channel, which then covers the canvas, or else the one layer of a document of one layer.
    const std::optional<PsdLayerBounds>& transparency_bounds() const { return transparency_bounds_; }
    /// One row of that transparency, counted from its top, as wide as it and at one byte a pixel.
    void ReadTransparencyRow(ByteSpan out, std::int64_t row);
    /// Sets the first sample of each pixel of `out` to the alpha of a row of the picture: 0 outside the layer.
    void read_alpha(ByteSpan out, std::int32_t row);

private:
    void read_header(FileCursor& file);
    void ReadLayers(FileCursor& file, bool want_transparency);
    void FindTransparencyChannel(FileCursor layers);
    void PrepareImageData(FileCursor& file);
    const PsdResourceEntry* find_resource(std::uint16_t id) const;
    /// False when the document says that its merged picture is a stand-in for the composite that it lacks.
    bool has_composite() const;
    /// The channels that make up a pixel's colour, as stored.
    int stored_colour_channels() const;
    ByteView transparency_row(std::int64_t row);
    std::uint64_t stored_row_bytes(std::uint64_t columns) const { return (header_.depth * columns + 7) / 8; }
    void look_up_colours(ByteView indexes, ByteSpan out, int leading_samples) const;

    PsdHeader header_;
    Bytes colour_map_;
    std::vector<PsdResourceEntry> resources_;
    std::optional<ChannelRows> merged_;
    std::optional<PsdLayerBounds> transparency_bounds_;
    std::optional<ChannelRows> transparency_;
    /// The transparency is the merged picture's channel of this number.
    std::optional<int> merged_transparency_;
};

} // namespace ov::converters
