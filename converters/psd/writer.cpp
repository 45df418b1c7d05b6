/*
 * Turns interleaved converter rows into a Photoshop document of separate, uncompressed channel
 * planes. The Add methods queue resources in memory; WriteHeader checks the form, writes
 * everything before the pixels and fixes where the pixel data begins. WriteRows can then compute
 * the place of any row in any plane and write it there directly. Finish commits the file once each
 * row has been counted. The state of the open file ties the steps together: rows or a finish
 * without a header throw.
 */
#include "converters/psd/writer.h"

#include "formats/byte_io.h"

#include <cmath>
#include <fmt/core.h>

namespace ov::converters {
namespace {

enum ColourMode : std::uint16_t { kGray = 1, kRgb = 3, kCmyk = 4, kLab = 9 };
enum ResourceId : std::uint16_t { kResolution = 1005, kProfile = 1039, kContourDocument = 56027 };
enum ResolutionUnit : std::uint16_t { kPixelsPerInch = 1, kInches = 1 };

// Signature, id and data length of one resource. The name and the data are counted separately
// because each is padded on its own.
constexpr std::size_t kSignatureAndIdSize = 4 + 2 + 4;

// Rounds up to a multiple of two: 5 becomes 6, 6 stays 6.
std::size_t even(std::size_t size)
{
    return size + (size & 1);
}

// Decides by the colour samples, without alpha. The Lab flag counts only with three of them.
ColourMode colour_mode_of(const ConverterRasterHeader& format)
{
    switch (format.colour_samples()) {
    case 1:
        return kGray;
    case 3:
        return (format.flags & ConverterRasterHeader::kLab) != 0 ? kLab : kRgb;
    case 4:
        return kCmyk;
    default:
        throw PsdWriteError(fmt::format("a picture of {} colour samples cannot be kept in a Photoshop document",
                                        format.colour_samples()));
    }
}

} // namespace

void CPSDWriter::AddICCProfileResource(ByteView profile)
{
    // The bytes are copied, so the caller's buffer need not outlive the call.
    resources_.push_back({kProfile, "ICCProfile", Bytes(profile.begin(), profile.end())});
}

void CPSDWriter::AddContourResource(ByteView contour_document)
{
    resources_.push_back(
        {kContourDocument, "OrvalestraContour", Bytes(contour_document.begin(), contour_document.end())});
}

void CPSDWriter::AddResolutionResource(float dots_per_inch)
{
    // Below 32768 the 16.16 value stays under 2^31, so it fits the result of lround even where
    // long has 32 bits. The first test also turns away NaN.
    if (!std::isfinite(dots_per_inch) || dots_per_inch <= 0 || dots_per_inch >= 32768)
        throw PsdWriteError(fmt::format("a resolution of {} dots per inch cannot be kept", dots_per_inch));
    // 300 dots per inch become 300 * 65536 = 19660800, or 0x012C0000.
    const auto fixed = static_cast<std::uint32_t>(std::lround(double{dots_per_inch} * 65536));
    ByteWriter out(std::endian::big);
    // The horizontal value with its units comes first, then the same again for the vertical.
    out.u32(fixed).u16(kPixelsPerInch).u16(kInches).u32(fixed).u16(kPixelsPerInch).u16(kInches);
    resources_.push_back({kResolution, "", out.take()});
}

Bytes CPSDWriter::image_resources() const
{
    ByteWriter out(std::endian::big);
    std::size_t total = 0;
    // This sum must match what the second loop writes, or a reader would look for the next section
    // in the wrong place. The name ICCProfile with 5 bytes of data counts 10 + 12 + 6 = 28.
    for (const Resource& resource : resources_)
        total += kSignatureAndIdSize + even(resource.name.size() + 1) + even(resource.data.size());
    out.u32(static_cast<std::uint32_t>(total));
    for (const Resource& resource : resources_) {
        // The name is preceded by a single length byte, so it has to stay below 256 characters.
        out.bytes("8BIM").u16(resource.id).u8(static_cast<std::uint8_t>(resource.name.size())).bytes(resource.name);
        // The length byte takes part in the padding: a name of 10 characters gets one zero, and an
        // empty name becomes two zero bytes.
        out.zeros(even(resource.name.size() + 1) - resource.name.size() - 1);
        // The true length is stored. The padding byte that may follow is not part of it.
        out.u32(static_cast<std::uint32_t>(resource.data.size())).bytes(resource.data);
        out.zeros(resource.data.size() & 1);
    }
    return out.take();
}

// All checks of the form come before the file is made, so a refused picture creates nothing.
void CPSDWriter::WriteHeader(const ConverterRasterHeader& format)
{
    const ColourMode mode = colour_mode_of(format);
    // A header with 0 bytes per sample means samples of one byte.
    const int sample_bytes = format.bytes_per_sample == 0 ? 1 : format.bytes_per_sample;
    if (sample_bytes != 1 && sample_bytes != 2)
        throw PsdWriteError(fmt::format("samples of {} bytes cannot be kept", sample_bytes));
    if (format.data_rows < 1 || format.data_columns < 1 || format.data_rows > kMaxSide ||
        format.data_columns > kMaxSide)
        throw PsdWriteError(
            fmt::format("a Photoshop document cannot be {} by {} pixels", format.data_columns, format.data_rows));
    // Keeps the length of each resource, padding included, within its 32-bit field.
    for (const Resource& resource : resources_)
        if (resource.data.size() > UINT32_MAX / 2)
            throw PsdWriteError(fmt::format("resource {} is too large", resource.id));
    format_ = format;
    // The stored copy has the sample size resolved, and WriteRows relies on it.
    format_.bytes_per_sample = sample_bytes;
    // Computed in 64 bits because offsets grow beyond 32: a 16-bit plane of 30000 by 30000 takes
    // 1.8 billion bytes, and four of them 7.2 billion.
    plane_size_ = std::uint64_t{static_cast<std::uint32_t>(sample_bytes)} *
                  static_cast<std::uint32_t>(format.data_columns) * static_cast<std::uint32_t>(format.data_rows);

    ByteWriter out(std::endian::big);
    out.bytes("8BPS").u16(1).zeros(6);
    out.u16(static_cast<std::uint16_t>(format.samples_per_pixel));
    out.u32(static_cast<std::uint32_t>(format.data_rows)).u32(static_cast<std::uint32_t>(format.data_columns));
    out.u16(static_cast<std::uint16_t>(8 * sample_bytes)).u16(mode);
    // No colour mode data.
    out.u32(0);
    out.bytes(image_resources());
    // No layers or masks.
    out.u32(0);
    // Compression 0, raw data. Rows of fixed length are what lets WriteRows compute positions.
    out.u16(0);

    file_.emplace(target_);
    write_at(file_->fd(), 0, out.data());
    data_position_ = out.size();
    written_.assign(static_cast<std::size_t>(format.data_rows), false);
    rows_written_ = 0;
    plane_row_.resize(static_cast<std::size_t>(sample_bytes) * static_cast<std::size_t>(format.data_columns));
}

void CPSDWriter::WriteRows(std::int32_t row, ByteView pixels)
{
    if (!file_)
        throw PsdWriteError("rows come before the header");
    if (row < 0 || row >= format_.data_rows)
        throw PsdWriteError(fmt::format("the picture has no row {}", row));
    if (pixels.size() != format_.row_bytes())
        throw PsdWriteError(fmt::format("row {} has {} bytes, not {}", row, pixels.size(), format_.row_bytes()));
    const auto columns = static_cast<std::size_t>(format_.data_columns);
    const auto samples = static_cast<std::size_t>(format_.samples_per_pixel);
    const auto sample_bytes = static_cast<std::size_t>(format_.bytes_per_sample);
    const std::size_t stride = samples * sample_bytes;
    const bool ink = format_.colour_samples() == 4;
    const std::size_t alpha = format_.alpha ? 1 : 0;
    // The document keeps colour channels first and transparency after them, samples most significant byte first,
    // and CMYK as the paper left: 0 is full ink.
    for (std::size_t channel = 0; channel < samples; ++channel) {
        // The stream has alpha first, the document last. For CMYK with alpha, channels 0 to 3 take
        // samples 1 to 4, and channel 4 wraps around to sample 0.
        const std::size_t sample = channel + alpha < samples ? channel + alpha : 0;
        const bool invert = ink && channel + alpha < samples;
        // Flipping all bits of a sample subtracts it from its maximum, in 16 bits too when both
        // bytes are flipped. Transparency is left as it is.
        const std::uint8_t flip = invert ? 0xFF : 0x00;
        const std::uint8_t* in = pixels.data() + sample * sample_bytes;
        std::uint8_t* out = plane_row_.data();
        if (sample_bytes == 1) {
            for (std::size_t x = 0; x < columns; ++x, in += stride)
                *out++ = *in ^ flip;
        } else {
            for (std::size_t x = 0; x < columns; ++x, in += stride) {
                *out++ = in[1] ^ flip;
                *out++ = in[0] ^ flip;
            }
        }
        // For 10 columns, 4 rows and one-byte samples a plane has 40 bytes, so row 2 of channel 1
        // lies 40 + 20 bytes into the pixel data.
        write_at(file_->fd(),
                 data_position_ + channel * plane_size_ + static_cast<std::uint64_t>(row) * plane_row_.size(),
                 plane_row_);
    }
    // Marked after all its channels are written. A row that comes twice overwrites itself but
    // counts once, so it cannot stand in for a missing one.
    if (!written_[static_cast<std::size_t>(row)]) {
        written_[static_cast<std::size_t>(row)] = true;
        ++rows_written_;
    }
}

void CPSDWriter::Finish()
{
    if (!file_)
        throw PsdWriteError("the header was never written");
    if (rows_written_ != format_.data_rows)
        throw PsdWriteError(fmt::format("{} of {} rows were written", rows_written_, format_.data_rows));
    file_->commit();
    // From here on WriteRows and Finish throw until a new header is written.
    file_.reset();
}

} // namespace ov::converters
