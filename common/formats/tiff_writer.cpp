/*
 * Builds a little-endian TIFF file from front to back: header, resolutions and profile, one
 * uncompressed strip, then the directory. lay_out fixes the offsets from the picture's size before
 * a row arrives, so the strip must receive exactly the bytes announced. TiffStripWriter counts
 * them down, gathers them into large writes and appends the tail in finish. FileDriverTiff and
 * PaperPageTiff sit on top of it: they pad rows with paper to the page's width and fill the rows
 * above and below the picture. Their finish must be called, or the file is removed on destruction.
 */
#include "formats/tiff_writer.h"

#include "formats/byte_io.h"
#include "platform/files.h"

#include <fmt/core.h>
#include <unistd.h>

namespace ov {
namespace {

namespace fs = std::filesystem;

// TIFF wants a directory sorted by tag, and make_tail lists its entries in this ascending order.
enum Tag : std::uint16_t {
    kImageWidth = 256,
    kImageLength = 257,
    kBitsPerSample = 258,
    kCompression = 259,
    kPhotometric = 262,
    kStripOffsets = 273,
    kSamplesPerPixel = 277,
    kRowsPerStrip = 278,
    kStripByteCounts = 279,
    kXResolution = 282,
    kYResolution = 283,
    kResolutionUnit = 296,
    kIccProfile = 34675,
};
enum FieldType : std::uint16_t { kShort = 3, kLong = 4, kRational = 5, kUndefined = 7 };
enum Photometric : std::uint16_t { kWhiteIsZero = 0, kBlackIsZero = 1, kRgb = 2, kSeparated = 5 };
constexpr std::uint16_t kUncompressed = 1;
constexpr std::uint16_t kInch = 2;

// In file order: header, the two resolutions, profile, strip, bits per sample, directory.
constexpr std::uint64_t kXResolutionOffset = 8;
constexpr std::uint64_t kYResolutionOffset = 16;
constexpr std::uint64_t kProfileOffset = 24;
// Resolutions are stored as fractions: 600 becomes 60000/100.
constexpr std::uint32_t kResolutionDenominator = 100;
// An upper bound for the bits per sample, the directory and the padding around them. 13 entries of
// 12 bytes with their count and the closing link take 162 bytes; a longer directory must still
// stay below this.
constexpr std::uint64_t kLargestTail = 256;
constexpr std::size_t kWriteSize = 256 << 10;

// One directory entry. `value` is the value itself where it fits four bytes, otherwise the file
// offset at which it stands. `count` is in units of `type`, not in bytes.
struct Entry {
    Tag tag;
    FieldType type;
    std::uint64_t value;
    std::uint64_t count = 1;
};

struct Offsets {
    std::uint64_t strip = 0;
    std::uint64_t strip_bytes = 0;
    std::uint64_t bits_per_sample = 0;
    std::uint64_t directory = 0;
};

// Rounds up to a multiple of four: 25 becomes 28, and 28 stays.
std::uint64_t aligned(std::uint64_t offset)
{
    return (offset + 3) / 4 * 4;
}

Offsets lay_out(const TiffLayout& layout, std::size_t profile_bytes)
{
    const int samples = layout.samples_per_pixel;
    if (samples != 1 && samples != 3 && samples != 4)
        throw TiffError(TiffError::Unsupported,
                        fmt::format("Unsupported Samples Per Pixel ({}) in get_image()", samples));
    const int pixel_bytes = samples * layout.bytes_per_sample;
    // Reckoned in floating point, so that a huge width and height cannot overflow before the
    // comparison. The integer product further down is formed only once the size is known to fit 32
    // bits.
    const double file_bytes = static_cast<double>(layout.width) * static_cast<double>(layout.height) * pixel_bytes +
                              static_cast<double>(profile_bytes + kProfileOffset + kLargestTail);
    if (layout.width <= 0 || layout.height <= 0 || file_bytes > UINT32_MAX)
        throw TiffError(
            TiffError::Unsupported,
            fmt::format("Error: a page of {} by {} pixels does not fit a TIFF file.", layout.width, layout.height));
    Offsets offsets;
    // For example, 10 by 2 pixels of 8-bit RGB without a profile put the strip at 24 with 60
    // bytes, the bits per sample at 84 and the directory at 92.
    offsets.strip = aligned(kProfileOffset + profile_bytes);
    offsets.strip_bytes = static_cast<std::uint64_t>(layout.width * layout.height * pixel_bytes);
    offsets.bits_per_sample = aligned(offsets.strip + offsets.strip_bytes);
    offsets.directory = aligned(offsets.bits_per_sample + (samples > 1 ? 2u * samples : 0u));
    return offsets;
}

// Everything before the strip, padded with zeros to exactly `offsets.strip` bytes, so that the
// first sample lands where the directory says.
Bytes make_head(const TiffLayout& layout, const Offsets& offsets, ByteView profile)
{
    ByteWriter out(std::endian::little);
    out.bytes("II").u16(42).u32(static_cast<std::uint32_t>(offsets.directory));
    for (const int resolution : {layout.x_resolution, layout.y_resolution})
        out.u32(static_cast<std::uint32_t>(resolution) * kResolutionDenominator).u32(kResolutionDenominator);
    out.bytes(profile);
    return out.zeros(offsets.strip - out.size()).take();
}

Bytes make_tail(const TiffLayout& layout, const Offsets& offsets, std::size_t profile_bytes)
{
    const auto samples = static_cast<std::uint64_t>(layout.samples_per_pixel);
    const auto bits = static_cast<std::uint16_t>(8 * layout.bytes_per_sample);
    const auto height = static_cast<std::uint64_t>(layout.height);
    // Three or four 16-bit depths do not fit an entry, so kBitsPerSample then holds their offset.
    // A single short stands in the entry itself; written as a little-endian 32-bit number it fills
    // the first two bytes, where a reader looks for it.
    std::vector<Entry> entries = {
        {kImageWidth, kLong, static_cast<std::uint64_t>(layout.width)},
        {kImageLength, kLong, height},
        {kBitsPerSample, kShort, samples == 1 ? bits : offsets.bits_per_sample, samples},
        {kCompression, kShort, kUncompressed},
        {kPhotometric, kShort,
         samples == 1 ? (layout.white_is_zero ? kWhiteIsZero : kBlackIsZero) : (samples == 3 ? kRgb : kSeparated)},
        {kStripOffsets, kLong, offsets.strip},
        {kSamplesPerPixel, kShort, samples},
        {kRowsPerStrip, kLong, height},
        {kStripByteCounts, kLong, offsets.strip_bytes},
        {kXResolution, kRational, kXResolutionOffset},
        {kYResolution, kRational, kYResolutionOffset},
        {kResolutionUnit, kShort, kInch},
    };
    if (profile_bytes > 4) // a shorter value would have to stand in the entry, and is no profile anyway
        entries.push_back({kIccProfile, kUndefined, kProfileOffset, profile_bytes});

    // `out` begins where the strip ends, so this is subtracted to turn file offsets into positions
    // within it.
    const std::uint64_t start = offsets.strip + offsets.strip_bytes;
    ByteWriter out(std::endian::little);
    out.zeros(offsets.bits_per_sample - start);
    for (std::uint64_t sample = 0; samples > 1 && sample < samples; ++sample)
        out.u16(bits);
    out.zeros(offsets.directory - start - out.size()).u16(static_cast<std::uint16_t>(entries.size()));
    for (const Entry& entry : entries) {
        out.u16(entry.tag).u16(entry.type);
        out.u32(static_cast<std::uint32_t>(entry.count)).u32(static_cast<std::uint32_t>(entry.value));
    }
    // The zero link says that no other directory follows.
    return out.u32(0).take();
}

// Runs `action` and turns its system errors into a TiffError that names the file. Other exceptions
// pass through unchanged.
template <class Action>
void on_file(std::string_view verb, const fs::path& path, Action action)
{
    try {
        action();
    } catch (const std::system_error& error) {
        throw TiffError(TiffError::FileFailure,
                        fmt::format("Can't {} file {}, {}", verb, path.string(), error.code().message()));
    }
}

// A path that is missing, unreadable or no regular file gives an empty text, and so a page without
// a profile and without a message.
std::string read_profile(const fs::path& path)
{
    try {
        return fs::is_regular_file(path) ? read_file(path) : "";
    } catch (const std::system_error&) {
        return "";
    }
}

/// A profile that was asked for and cannot be read is worth a line, though the page is written without it.
std::string read_named_profile(const fs::path& path)
{
    if (path.empty())
        return "";
    try {
        return read_file(path);
    } catch (const std::system_error& error) {
        std::fputs(fmt::format("Can't open ICM profile, error {}\n", error.code().message()).c_str(), stderr);
        return "";
    }
}

constexpr int kSelectedTriples = 7;
constexpr std::size_t kTripleBytes = 6;

// Refuses unsuitable samples before the writer exists. The height covers the last row: paper 100
// rows long with 95 rows from row 10 on gives 105. Seven samples become three in the file.
TiffLayout paper_layout(const GatewayRasterHeader& header, const PaperPage& paper, std::int64_t first_row)
{
    const int samples = header.samples_per_pixel;
    const bool selects = samples == kSelectedTriples && header.bytes_per_sample == 2;
    if (samples != 1 && samples != 3 && samples != 4 && !selects)
        throw TiffError(TiffError::Unsupported,
                        fmt::format("Unsupported Samples Per Pixel ({}) in ProcessFileImage()", samples));
    return {.width = paper.width,
            .height = std::max(paper.length, first_row + std::max(header.rows, 0)),
            .samples_per_pixel = selects ? 3 : samples,
            .white_is_zero = true,
            .bytes_per_sample = header.bytes_per_sample,
            .x_resolution = header.x_resolution,
            .y_resolution = header.y_resolution};
}

// Rounds halves up: 0.5 inches at 75 pixels an inch are 37.5, which gives 38.
std::int64_t to_pixels(float inches, int resolution)
{
    return static_cast<std::int64_t>(static_cast<double>(inches) * resolution + 0.5);
}

} // namespace

TiffStripWriter::TiffStripWriter(fs::path path, const TiffLayout& layout, ByteView profile, TiffSync sync)
    : path_(std::move(path)), sync_(sync)
{
    // This comes before the file is opened, so a refused layout leaves an older file untouched.
    // The head waits in pending_ and goes out with the first samples; the tail can be made
    // already, since it depends on sizes alone.
    const Offsets offsets = lay_out(layout, profile.size());
    pending_ = make_head(layout, offsets, profile);
    tail_ = make_tail(layout, offsets, profile.size());
    strip_bytes_left_ = offsets.strip_bytes;
    on_file("open", path_, [&] {
        // Every byte of the file is written, so an older file is cut to the new one's size rather than emptied: a
        // file system may take a file emptied on opening for one that replaces another, and write all of it to the
        // disk as soon as it is closed.
        file_ = open_file(path_, Open::Update);
        // EINVAL is what ftruncate gives for something other than a regular file, such as a
        // device, which has no size to set.
        if (::ftruncate(file_.get(), static_cast<off_t>(pending_.size() + offsets.strip_bytes + tail_.size())) != 0 &&
            errno != EINVAL)
            throw_errno("ftruncate");
    });
}

// Runs during unwinding too, hence the calls that report through an error code instead of
// throwing. Only a regular file is removed, so a device given as the path stays.
TiffStripWriter::~TiffStripWriter()
{
    std::error_code ignored;
    if (!finished_ && fs::is_regular_file(path_, ignored))
        fs::remove(path_, ignored);
}

void TiffStripWriter::write(ByteView samples)
{
    take(samples.size());
    while (!samples.empty()) {
        // The file offset after all that was taken so far. With a head of 24 bytes, 600000 samples
        // first fill pending_ with 262120 up to the boundary at 262144; the next 262144 go out
        // directly, and 75736 wait in pending_.
        const std::uint64_t end = written_ + pending_.size();
        if (pending_.empty() && end % kWriteSize == 0 && samples.size() >= kWriteSize) {
            const std::size_t whole = samples.size() / kWriteSize * kWriteSize;
            write_out(samples.first(whole));
            samples = samples.subspan(whole);
            continue;
        }
        // After write_in_place the offset may lie anywhere, so the room is measured to the next
        // boundary rather than taken as a full piece.
        const auto room = static_cast<std::size_t>(kWriteSize - end % kWriteSize);
        const std::size_t taken = std::min(room, samples.size());
        pending_.insert(pending_.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(taken));
        samples = samples.subspan(taken);
        if (taken == room)
            flush();
    }
}

void TiffStripWriter::write_in_place(std::uint64_t bytes, const Move& move)
{
    // The flush must come before `move`: it brings written_ up to the place in the file where
    // these bytes belong. `move` has to write exactly `bytes`, because written_ advances by that
    // amount.
    take(bytes);
    flush();
    on_file("write", path_, [&] { move(file_.get(), written_); });
    written_ += bytes;
    if (sync_ == TiffSync::OnDisk)
        write_behind_.advance(file_.get(), written_);
}

void TiffStripWriter::finish()
{
    // The directory's offsets were fixed for a full strip, so the tail would land in the wrong
    // place after a short one.
    if (strip_bytes_left_ != 0)
        throw std::logic_error("fewer rows than the TIFF file has");
    pending_.insert(pending_.end(), tail_.begin(), tail_.end());
    flush();
    on_file("write", path_, [&] {
        if (sync_ == TiffSync::OnDisk)
            sync_data(file_.get());
        file_.close();
    });
    // Set last, so that a failed write, sync or close still lets the destructor remove the file.
    finished_ = true;
}

// Checks before it subtracts, so the unsigned count cannot wrap and nothing of a surplus piece
// reaches the file.
void TiffStripWriter::take(std::uint64_t bytes)
{
    if (bytes > strip_bytes_left_)
        throw std::logic_error("more rows than the TIFF file has");
    strip_bytes_left_ -= bytes;
}

void TiffStripWriter::write_out(ByteView bytes)
{
    on_file("write", path_, [&] { write_at(file_.get(), written_, bytes); });
    written_ += bytes.size();
    if (sync_ == TiffSync::OnDisk)
        write_behind_.advance(file_.get(), written_);
}

// pending_ is cleared only after the write has succeeded; written_ has then moved past it.
void TiffStripWriter::flush()
{
    write_out(pending_);
    pending_.clear();
}

// The search is for ".tif" anywhere and minds letter case: "page" becomes "page.tif", "page.tiff"
// stays, and "PAGE.TIF" becomes "PAGE.TIF.tif".
fs::path file_driver_path(std::string name)
{
    if (name.empty())
        return "FileDriver.tif";
    return name.find(".tif") == name.npos ? name + ".tif" : name;
}

// The initialisers rely on the members' declared order, as writer_, paper_row_ and left_bytes_ all
// read page_. Paper is 0 for CMYK, meaning no ink, and 0xFF for grey and RGB, where that is white.
// Clamping the left offset to the page keeps `paper.size() - left_bytes_` from wrapping in the row
// methods.
FileDriverTiff::FileDriverTiff(const fs::path& path, const GatewayRasterHeader& header, float printable_width_in,
                               float printable_length_in, const fs::path& profile)
    : page_{.width = to_pixels(printable_width_in, header.x_resolution),
            .height = to_pixels(printable_length_in, header.y_resolution),
            .samples_per_pixel = header.samples_per_pixel,
            .bytes_per_sample = header.bytes_per_sample,
            .x_resolution = header.x_resolution,
            .y_resolution = header.y_resolution},
      writer_(path, page_, bytes_of(read_profile(profile))),
      paper_row_(static_cast<std::size_t>(page_.width) * header.pixel_bytes(),
                 header.samples_per_pixel == 4 ? 0 : 0xFF),
      left_bytes_(static_cast<std::size_t>(std::clamp<std::int64_t>(header.x_offset, 0, page_.width)) *
                  header.pixel_bytes())
{
    fill_with_paper(header.y_offset);
}

void FileDriverTiff::write_row(ByteView row)
{
    // Rows below the page's end are dropped without an error, since the strip has no room for
    // them.
    if (next_row_ == page_.height)
        return;
    ++next_row_;
    const ByteView paper = paper_row_;
    // The three pieces always add up to one page row. With 300 bytes of paper and 30 on the left,
    // a row of 290 is cut to 270, and one of 60 is followed by 210 bytes of paper.
    const std::size_t shown = std::min(row.size(), paper.size() - left_bytes_);
    writer_.write(paper.first(left_bytes_));
    writer_.write(row.first(shown));
    writer_.write(paper.subspan(left_bytes_ + shown));
}

std::int64_t FileDriverTiff::write_rows_in_place(std::int64_t count, std::size_t row_bytes, const RowMove& move)
{
    // next_row_ never exceeds the height, so the upper limit is not negative, as clamp requires.
    count = std::clamp<std::int64_t>(count, 0, page_.height - next_row_);
    const ByteView paper = paper_row_;
    const std::size_t shown = std::min(row_bytes, paper.size() - left_bytes_);
    // Without paper at either side the rows lie next to each other in the file, so one move can
    // place them all. Otherwise each row needs its own move between two stretches of paper.
    if (left_bytes_ == 0 && shown == paper.size()) {
        writer_.write_in_place(static_cast<std::uint64_t>(count) * shown,
                               [&](int file, std::uint64_t offset) { move(count, shown, file, offset); });
    } else {
        for (std::int64_t row = 0; row < count; ++row) {
            writer_.write(paper.first(left_bytes_));
            writer_.write_in_place(shown, [&](int file, std::uint64_t offset) { move(1, shown, file, offset); });
            writer_.write(paper.subspan(left_bytes_ + shown));
        }
    }
    next_row_ += count;
    return count;
}

void FileDriverTiff::finish()
{
    // The writer accepts only a full strip, so the rows that never came are written as paper
    // first.
    fill_with_paper(page_.height);
    writer_.finish();
}

// layout_ works out the first row by itself because first_row_ is declared later and has no value
// yet. Widths in bytes come from layout_, not from the header: a seven-sample pixel has 14 bytes
// in the stream but 6 in the file. Here a single sample is an ink amount, so paper is 0xFF for RGB
// only.
PaperPageTiff::PaperPageTiff(const fs::path& path, const GatewayRasterHeader& header, const PaperPage& paper,
                             const fs::path& profile)
    : layout_(paper_layout(header, paper, std::max<std::int64_t>(0, header.y_offset + paper.top_margin))),
      selects_triples_(header.samples_per_pixel == kSelectedTriples),
      writer_(path, layout_, bytes_of(read_named_profile(profile))),
      paper_row_(static_cast<std::size_t>(layout_.width) * layout_.samples_per_pixel * layout_.bytes_per_sample,
                 layout_.samples_per_pixel == 3 ? 0xFF : 0),
      left_bytes_(
          static_cast<std::size_t>(std::clamp<std::int64_t>(header.x_offset + paper.left_margin, 0, layout_.width)) *
          layout_.samples_per_pixel * layout_.bytes_per_sample),
      first_row_(std::max<std::int64_t>(0, header.y_offset + paper.top_margin))
{
    fill_with_paper(first_row_);
}

void PaperPageTiff::write_row(ByteView row)
{
    if (next_row_ == layout_.height)
        return;
    ++next_row_;
    if (selects_triples_) {
        // Each pixel is a selector and two triples; the file takes one triple.
        constexpr std::size_t kPixel = 2 + 2 * kTripleBytes;
        row_.clear();
        // An incomplete pixel at the row's end is left out.
        for (std::size_t at = 0; at + kPixel <= row.size(); at += kPixel) {
            // The selector is little-endian: FE FF is 65534 and picks the first triple, FF FF is
            // 65535 and picks the second.
            const bool first = (row[at] | row[at + 1] << 8) < 0xFFFF;
            const auto triple = row.subspan(at + 2 + (first ? 0 : kTripleBytes), kTripleBytes);
            row_.insert(row_.end(), triple.begin(), triple.end());
        }
        // `row` now views the member row_, which must stay unchanged until the writes below are
        // done.
        row = row_;
    }
    const ByteView paper = paper_row_;
    const std::size_t shown = std::min(row.size(), paper.size() - left_bytes_);
    writer_.write(paper.first(left_bytes_));
    writer_.write(row.first(shown));
    writer_.write(paper.subspan(left_bytes_ + shown));
}

void PaperPageTiff::finish()
{
    fill_with_paper(layout_.height);
    writer_.finish();
}

// Advances next_row_ with each row written. A target at or above the current row writes nothing,
// and one beyond the page stops at its end, so the strip is never overfilled.
void PaperPageTiff::fill_with_paper(std::int64_t up_to_row)
{
    for (; next_row_ < std::min(up_to_row, layout_.height); ++next_row_)
        writer_.write(paper_row_);
}

// Serves both ends of the page: the constructor fills down to the vertical offset, where a
// negative one adds no rows, and finish fills the remainder.
void FileDriverTiff::fill_with_paper(std::int64_t up_to_row)
{
    for (; next_row_ < std::min(up_to_row, page_.height); ++next_row_)
        writer_.write(paper_row_);
}

} // namespace ov
