#include "import/core/tiff_strip_reader.h"

#include "colour/core/profile_info.h"
#include "converters/tifraster/tiff_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ov::app {
namespace {

/// The row layouts; each names what a file holds and what a delivered pixel is.
enum Layout {
    kRgb8,        ///< three bytes, copied
    kRgbx8,       ///< the first three of four bytes
    kRgb16,       ///< three samples of 16 bits
    kInk8,        ///< gray with 0 for white, copied
    kInk16,       ///< likewise, 16 bits
    kBlackZero8,  ///< gray with 0 for black, inverted
    kBlackZero16, ///< likewise, 16 bits
    kBlackZeroX8, ///< the first of three bytes, inverted
    kCmyk8,       ///< four bytes of ink, copied
};

/// Rows of a preview: a taller picture skips rows in steps of at least this many.
constexpr int kPreviewRows = 128;
constexpr int kLeastStep = 4;

enum Photometric { kWhiteIsZero = 0, kBlackIsZero = 1, kRgb = 2, kSeparated = 5, kCieLab = 8 };

} // namespace

KTIFFReader::KTIFFReader(std::filesystem::path path) : path_(std::move(path)) {}

KTIFFReader::~KTIFFReader() = default;

int KTIFFReader::ReadHeader()
{
    try {
        file_ = std::make_unique<converters::TiffFile>(path_);
    } catch (const std::exception&) {
        return kRefused;
    }
    TIFF* tiff = file_->get();
    std::uint32_t width = 0, height = 0;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) ||
        width == 0 || height == 0 || width > (1u << 30) || height > (1u << 30) || TIFFIsTiled(tiff))
        return kRefused;
    width_ = int(width);
    height_ = int(height);
    big_endian_ = TIFFIsBigEndian(tiff);
    const auto samples = file_->field<std::uint16_t>(TIFFTAG_SAMPLESPERPIXEL, 1);
    const auto bits = file_->field<std::uint16_t>(TIFFTAG_BITSPERSAMPLE, 1);
    const auto planar = file_->field<std::uint16_t>(TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    std::uint16_t photometric = 0xFFFF;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    photometric_ = photometric;
    file_samples_ = samples;

    std::uint32_t profile_size = 0;
    void* profile = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &profile_size, &profile) && profile && profile_size > 0)
        profile_.assign(static_cast<const std::uint8_t*>(profile),
                        static_cast<const std::uint8_t*>(profile) + profile_size);

    if (photometric == kCieLab) {
        bytes_per_sample_ = 1;
        samples_ = samples;
        return kLab;
    }
    // Planes one after another are not rows of pixels.
    if (planar != PLANARCONFIG_CONTIG && samples > 1)
        return kRefused;
    const int bits_per_pixel = bits * samples;
    struct Choice {
        int photometric;
        int file_samples;
        int bits;
        Layout layout;
        int bytes_per_sample;
        int samples;
    };
    static constexpr Choice kChoices[] = {
        {kRgb, 3, 8, kRgb8, 1, 3},
        {kRgb, 4, 8, kRgbx8, 1, 3},
        {kRgb, 3, 16, kRgb16, 2, 3},
        {kWhiteIsZero, 1, 8, kInk8, 1, 1},
        {kWhiteIsZero, 1, 16, kInk16, 2, 1},
        {kBlackIsZero, 1, 8, kBlackZero8, 1, 1},
        {kBlackIsZero, 1, 16, kBlackZero16, 2, 1},
        {kBlackIsZero, 3, 8, kBlackZeroX8, 1, 1},
        {kSeparated, 1, 8, kInk8, 1, 1},
        {kSeparated, 4, 8, kCmyk8, 1, 4},
    };
    const auto choice = std::find_if(std::begin(kChoices), std::end(kChoices), [&](const Choice& c) {
        return c.photometric == photometric && c.file_samples == samples && c.bits == bits;
    });
    if (choice == std::end(kChoices)) {
        if (photometric != kWhiteIsZero && photometric != kBlackIsZero && photometric != kRgb &&
            photometric != kSeparated)
            std::fputs("Invalide photometric value\n", stderr);
        return kRefused;
    }
    layout_ = choice->layout;
    bytes_per_sample_ = choice->bytes_per_sample;
    samples_ = choice->samples;
    compressed_ = file_->field<std::uint16_t>(TIFFTAG_COMPRESSION, COMPRESSION_NONE) != COMPRESSION_NONE;
    const tmsize_t scanline = TIFFScanlineSize(tiff);
    if (scanline <= 0 || std::size_t(scanline) < std::size_t(width_) * bits_per_pixel / 8)
        return kRefused;
    line_.resize(std::size_t(scanline));
    const int step = height_ / kPreviewRows;
    row_step_ = step >= kLeastStep ? step : 0;
    consumed_ = 0;
    return 0;
}

int KTIFFReader::ReadScanline(ByteSpan out)
{
    if (layout_ < 0 || consumed_ >= height_ || out.size() < rowBytes())
        return 0;
    // Rows in compressed strips come only in order: each row of the group is decoded and the last one delivered.
    // Uncompressed rows are reached directly, and the group's first is delivered.
    const int group = std::max(row_step_, 1);
    const int first = consumed_;
    const int last = compressed_ ? std::min(first + group, height_) - 1 : first;
    consumed_ += group;
    try {
        for (int row = compressed_ ? first : last; row <= last; ++row)
            file_->decode([&] { return TIFFReadScanline(file_->get(), line_.data(), std::uint32_t(row)) == 1; });
    } catch (const std::exception&) {
        return 0;
    }
    const std::size_t columns = std::size_t(width_);
    const std::uint8_t* in = line_.data();
    std::uint8_t* to = out.data();
    const auto samples16 = [&](std::size_t count, bool invert) {
        // libtiff has put the samples in this machine's order.
        for (std::size_t i = 0; i < count; ++i) {
            std::uint16_t value;
            std::memcpy(&value, in + 2 * i, 2);
            if (invert)
                value = std::uint16_t(65535 - value);
            std::memcpy(to + 2 * i, &value, 2);
        }
    };
    switch (layout_) {
    case kRgb8:
        std::memcpy(to, in, 3 * columns);
        break;
    case kRgbx8:
        for (std::size_t i = 0; i < columns; ++i)
            std::memcpy(to + 3 * i, in + 4 * i, 3);
        break;
    case kRgb16:
        samples16(3 * columns, false);
        break;
    case kInk8:
        std::memcpy(to, in, columns);
        break;
    case kInk16:
        samples16(columns, false);
        break;
    case kBlackZero8:
        for (std::size_t i = 0; i < columns; ++i)
            to[i] = std::uint8_t(255 - in[i]);
        break;
    case kBlackZero16:
        samples16(columns, true);
        break;
    case kBlackZeroX8:
        for (std::size_t i = 0; i < columns; ++i)
            to[i] = std::uint8_t(255 - in[3 * i]);
        break;
    case kCmyk8:
        std::memcpy(to, in, 4 * columns);
        break;
    }
    return 0;
}

std::optional<std::string> KTIFFReader::ProfileDescription() const
{
    if (profile_.empty())
        return std::nullopt;
    return GetEmbeddedProfileDescription(profile_);
}

} // namespace ov::app
