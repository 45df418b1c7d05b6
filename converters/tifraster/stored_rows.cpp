/*
 * Hands out the decoded rows of one plane singly, while libtiff decodes them a band at a time: a
 * strip, a row of tiles or a single row. The base class counts the rows in next() and calls the
 * virtual load() where a new band starts; load() fills band_, and the returned view points into
 * it. A derived constructor has to call allocate() before the first next(), as band_ is empty
 * until then. Pixel reads go through TiffFile::decode(), so damage surfaces as an exception out of
 * next().
 */
#include "converters/tifraster/stored_rows.h"

#include "converters/raster/picture.h"
#include "converters/tifraster/tiff_file.h"

#include <algorithm>
#include <array>

namespace ov::converters {
namespace {

/// A larger strip is decoded row by row.
constexpr std::uint64_t kLargestWholeStrip = 4 << 20;
/// A row of tiles must be held whole; a damaged header must not take the machine's memory.
constexpr std::uint64_t kLargestBand = 1 << 30;

/// Not filled, so that what a damaged header claims costs nothing until the pixels really come.
class Buffer {
public:
    Buffer(std::uint64_t rows, std::uint64_t row_bytes) : row_bytes_(row_bytes)
    {
        if (rows == 0 || row_bytes == 0)
            throw StreamError("the picture has empty strips or tiles");
        // Dividing the limit, with row_bytes known not to be zero, avoids a product that could
        // overflow. With rows of 65536 bytes, 16384 rows pass and 16385 are refused.
        if (rows > kLargestBand / row_bytes)
            throw UnsupportedPicture("the picture's strips or tiles are too large.\n");
        bytes_.reset(new std::uint8_t[rows * row_bytes]);
    }

    ByteSpan row(std::size_t index) const { return {&bytes_[index * row_bytes_], row_bytes_}; }

private:
    std::size_t row_bytes_;
    std::unique_ptr<std::uint8_t[]> bytes_;
};

/// Rows that are decoded a band at a time. Each plane has its own handle, as a codec follows one strip at a time.
class Bands : public StoredRows {
public:
    ByteView next() final
    {
        // With bands of 64 rows, row 130 is row 2 of the third band, and rows 0, 64 and 128
        // trigger a load. The divisor is not zero, since Buffer refuses a band without rows.
        const std::uint32_t in_band = row_ % band_rows_;
        if (in_band == 0)
            load(row_, std::min(band_rows_, rows_ - row_));
        ++row_;
        return band_->row(in_band);
    }

protected:
    // The colour mode is set here, before the derived constructors ask for strip and tile sizes,
    // because libtiff reckons other sizes for subsampled YCbCr than for RGB.
    Bands(const std::filesystem::path& path, int plane, TiffFile::Access access = TiffFile::Access::Read)
        : file_(path, access), plane_(static_cast<std::uint16_t>(plane)),
          rows_(file_.field<std::uint32_t>(TIFFTAG_IMAGELENGTH)),
          columns_(file_.field<std::uint32_t>(TIFFTAG_IMAGEWIDTH))
    {
        // JPEG's own YCbCr is undone by its decoder.
        if (file_.field<std::uint16_t>(TIFFTAG_COMPRESSION) == COMPRESSION_JPEG)
            TIFFSetField(tiff(), TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    }

    void allocate(std::uint32_t band_rows, std::uint64_t row_bytes)
    {
        // Rows per strip default to a huge number when the tag is absent; the cut to the picture's
        // height makes that one band.
        band_rows_ = std::min(band_rows, rows_);
        band_.emplace(band_rows_, row_bytes);
    }

    TIFF* tiff() const { return file_.get(); }
    virtual void load(std::uint32_t top, std::uint32_t count) = 0;

    // Declared first, as rows_ and columns_ are initialised from its tags.
    TiffFile file_;
    const std::uint16_t plane_;
    const std::uint32_t rows_;
    const std::uint32_t columns_;
    std::optional<Buffer> band_;

private:
    std::uint32_t band_rows_ = 1;
    std::uint32_t row_ = 0;
};

class Strips : public Bands {
public:
    Strips(const std::filesystem::path& path, int plane) : Bands(path, plane)
    {
        allocate(file_.field<std::uint32_t>(TIFFTAG_ROWSPERSTRIP), TIFFScanlineSize64(tiff()));
    }

private:
    void load(std::uint32_t top, std::uint32_t count) override
    {
        const ByteSpan first = band_->row(0);
        // The last strip is asked only for the rows it has: 150 rows in strips of 64 ask for 64,
        // 64 and 22. Fewer decoded bytes than asked for count as damage.
        const auto size = static_cast<tmsize_t>(count * first.size());
        const std::uint32_t strip = TIFFComputeStrip(tiff(), top, plane_);
        file_.decode([&] { return TIFFReadEncodedStrip(tiff(), strip, first.data(), size) == size; });
    }
};

class Scanlines : public Bands {
public:
    Scanlines(const std::filesystem::path& path, int plane) : Bands(path, plane, TiffFile::Access::Mapped)
    {
        allocate(1, TIFFScanlineSize64(tiff()));
    }

private:
    void load(std::uint32_t top, std::uint32_t) override
    {
        file_.decode([&] { return TIFFReadScanline(tiff(), band_->row(0).data(), top, plane_) == 1; });
        // This counts decoded bytes, not bytes taken from the file. With rows of 1 MiB the pages
        // go after the fifth row, as exactly 4 MiB is not yet over the limit.
        if ((decoded_ += band_->row(0).size()) > kLargestWholeStrip) {
            file_.release_pages();
            decoded_ = 0;
        }
    }

    std::uint64_t decoded_ = 0;
};

class Tiles : public Bands {
public:
    Tiles(const std::filesystem::path& path, int plane)
        : Bands(path, plane), tile_columns_(file_.field<std::uint32_t>(TIFFTAG_TILEWIDTH)),
          tile_(file_.field<std::uint32_t>(TIFFTAG_TILELENGTH), TIFFTileRowSize64(tiff()))
    {
        // Rounded up, so 1000 columns in tiles of 256 make 4 tiles, and the band's rows are wider
        // than the picture by the last tile's padding. A tile width of zero does not get this far:
        // it gives a row size of zero, which tile_ refuses.
        const std::uint64_t across = (std::uint64_t{columns_} + tile_columns_ - 1) / tile_columns_;
        allocate(file_.field<std::uint32_t>(TIFFTAG_TILELENGTH), across * tile_.row(0).size());
    }

private:
    void load(std::uint32_t top, std::uint32_t count) override
    {
        const std::size_t tile_row_bytes = tile_.row(0).size();
        // 64 bits keep the step past the last column from wrapping round in a very wide picture.
        for (std::uint64_t left = 0; left < columns_; left += tile_columns_) {
            file_.decode([&] {
                return TIFFReadTile(tiff(), tile_.row(0).data(), static_cast<std::uint32_t>(left), top, 0, plane_) > 0;
            });
            // Only `count` rows are copied, which drops the padding below the picture in the
            // bottom tiles. The tile at column 512, with tiles 256 wide, lands two tile rows'
            // worth of bytes into each band row.
            for (std::uint32_t y = 0; y < count; ++y)
                std::copy_n(tile_.row(y).data(), tile_row_bytes, &band_->row(y)[left / tile_columns_ * tile_row_bytes]);
        }
    }

    std::uint32_t tile_columns_;
    Buffer tile_;
};

class RgbaBands : public Bands {
public:
    explicit RgbaBands(const std::filesystem::path& path) : Bands(path, 0)
    {
        // A band as high as a strip or tile lets one load take a whole one, so that none is
        // decoded twice.
        allocate(file_.field<std::uint32_t>(TIFFIsTiled(tiff()) ? TIFFTAG_TILELENGTH : TIFFTAG_ROWSPERSTRIP),
                 std::uint64_t{4} * columns_);
        std::array<char, 1024> reason{};
        if (!TIFFRGBAImageBegin(&image_, tiff(), 1, reason.data()))
            throw UnsupportedPicture(std::string(reason.data()) + "\n");
        // Asking for the orientation that the file already has keeps libtiff from flipping the
        // picture, so rows arrive in stored order.
        image_.req_orientation = image_.orientation;
    }
    // Runs before the base class closes the handle that image_ refers to.
    ~RgbaBands() override { TIFFRGBAImageEnd(&image_); }

private:
    void load(std::uint32_t top, std::uint32_t count) override
    {
        image_.row_offset = static_cast<int>(top);
        // libtiff packs a pixel into a 32-bit word with red in the lowest byte, which on a
        // little-endian machine puts the bytes in the order red, green, blue, alpha.
        auto* pixels = reinterpret_cast<std::uint32_t*>(band_->row(0).data());
        file_.decode([&] { return TIFFRGBAImageGet(&image_, pixels, columns_, count) != 0; });
    }

    TIFFRGBAImage image_{};
};

} // namespace

std::unique_ptr<StoredRows> open_stored_rows(const std::filesystem::path& path, const TiffFile& directory, int plane)
{
    if (TIFFIsTiled(directory.get()))
        return std::make_unique<Tiles>(path, plane);
    const bool needs_whole_strips = directory.field<std::uint16_t>(TIFFTAG_COMPRESSION) == COMPRESSION_JBIG;
    // A strip of exactly the limit is still read whole. JBIG strips are read whole at any size, up
    // to what Buffer allows.
    if (TIFFStripSize64(directory.get()) <= kLargestWholeStrip || needs_whole_strips)
        return std::make_unique<Strips>(path, plane);
    return std::make_unique<Scanlines>(path, plane);
}

std::unique_ptr<StoredRows> open_rgba_rows(const std::filesystem::path& path)
{
    return std::make_unique<RgbaBands>(path);
}

} // namespace ov::converters
