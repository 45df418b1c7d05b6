// Reads the first picture of a TIFF file for thumbnails and image information: its size, samples and profile, and
// its rows in a few fixed layouts, skipping rows so that a preview of a tall picture reads about 128 of them.
// Gray comes as ink, 0 for white, whatever the file's photometric interpretation.
#pragma once

#include "platform/bytes.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ov::converters {
class TiffFile;
}

namespace ov::app {

class KTIFFReader {
public:
    static constexpr int kRefused = -1;
    static constexpr int kLab = -2;

    explicit KTIFFReader(std::filesystem::path path);
    ~KTIFFReader();

    /// 0 when rows can be read, kRefused for a file that is not read here (planar, tiled, palette, 1-bit, damaged),
    /// kLab for a CIELab picture. Called once, before any row.
    int ReadHeader();
    /// The next delivered row, in the output layout: 1, 3 or 4 samples a pixel of `BytesPerSample`, 16-bit ones in
    /// this machine's order. After the last row, `out` is left as it was. A damaged row is left unfilled.
    int ReadScanline(ByteSpan out);

    /// None when the file has no profile.
    std::optional<std::string> ProfileDescription() const;
    /// The file stores gray with 0 for black; its rows have been inverted to ink.
    bool IsInvertedGray() const { return photometric_ == 1; }

    int width() const { return width_; }
    int height() const { return height_; }
    int SamplesPerPixel() const { return samples_; }
    int BytesPerSample() const { return bytes_per_sample_; }
    bool bigEndian() const { return big_endian_; }
    /// 0, or the file rows consumed for each delivered row.
    int rowStep() const { return row_step_; }
    /// The rows that ReadScanline delivers.
    int deliveredRows() const { return row_step_ > 0 ? height_ / row_step_ : height_; }
    std::size_t rowBytes() const { return std::size_t(width_) * samples_ * bytes_per_sample_; }
    const Bytes& profile() const { return profile_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<converters::TiffFile> file_;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    int file_samples_ = 0;
    int bytes_per_sample_ = 0;
    int photometric_ = -1;
    int layout_ = -1;
    int row_step_ = 0;
    int consumed_ = 0;
    bool big_endian_ = false;
    bool compressed_ = false;
    Bytes profile_;
    Bytes line_;
};

} // namespace ov::app
