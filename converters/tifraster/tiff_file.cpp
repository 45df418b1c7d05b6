/*
 * Opens a file for libtiff through callbacks of its own and turns what libtiff reports into
 * StreamError. The message handlers only record: they put the text into complaint_ and set flags,
 * and the constructor and decode() look at these once libtiff has returned. Strips that libtiff
 * guessed are refused at once, while lengths that it worked out are first compared with the file's
 * real size and its raw directory. The callbacks share position_, the read offset that libtiff
 * moves by seeking and reading.
 */
#include "converters/tifraster/tiff_file.h"

#include "platform/files.h"
#include "platform/stream.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace ov::converters {
namespace {

/// Warnings that mean that pixels were made up.
constexpr std::string_view kSignsOfDamage[] = {"remature", "bad Huffman", "instead of RST", "Line length mismatch"};
/// Warnings that mean that the library went by other strips than the file states, so that rows could be read from
/// the wrong places.
constexpr std::string_view kSignsOfGuessedStrips[] = {"Incorrect count for \"Strip", "Incorrect count for \"Tile"};
/// Warnings that mean that the library worked out the strips' lengths from their rows, which holds when the file has
/// the bytes for them.
constexpr std::string_view kSignsOfCorrectedLengths[] = {"StripByteCounts\" field"};

// libtiff gets the TiffFile's own address as client handle and as the handlers' user data, so the
// object must stay where it is while tiff_ is open.
TiffFile& owner(void* self)
{
    return *static_cast<TiffFile*>(self);
}

std::string format_message(const char* format, va_list values)
{
    // Longer messages are cut to 511 characters and still end in a zero. The warning signs are
    // searched for in this cut text.
    std::array<char, 512> text{};
    std::vsnprintf(text.data(), text.size(), format, values);
    return text.data();
}

} // namespace

TiffFile::TiffFile(const std::filesystem::path& path, Access access)
    : file_(open_file(path)), size_(size_of_file(file_.get()))
{
    // The mapping has to exist before the open call, during which libtiff asks on_map for it.
    if (access == Access::Mapped)
        mapping_.emplace(file_.get());
    const std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                               TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), on_error, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), on_warning, this);
    const auto no_write = [](thandle_t, void*, tmsize_t) -> tmsize_t { return -1; };
    // The descriptor belongs to file_, which outlives tiff_ because members are destroyed in
    // reverse order.
    const auto no_close = [](thandle_t) { return 0; };
    const auto on_size = [](thandle_t self) -> toff_t { return owner(self).size(); };
    tiff_.reset(TIFFClientOpenExt(path.c_str(), "r", this, on_read, no_write, on_seek, no_close, on_size, on_map,
                                  nullptr, options.get()));
    // The first directory is read during the open call, so its warnings have arrived by now. A
    // handle that did open is still refused if the strips were guessed.
    if (!tiff_ || guessed_strips_)
        throw_complaint();
    if (corrected_lengths_)
        check_corrected_lengths();
}

void TiffFile::check_corrected_lengths()
{
    TIFF* tiff = get();
    const auto refuse = [&](std::string_view why) {
        throw StreamError(fmt::format("the picture's strips do not hold its rows ({}; {})", complaint_, why));
    };
    // The checks below reckon in rows per strip, which says nothing about tiles.
    if (TIFFIsTiled(tiff))
        refuse("the picture is tiled");
    // libtiff takes as many strips as the rows per strip make and ignores the rest, whose rows it then reads from
    // the first strips' places.
    for (const std::uint16_t tag : {TIFFTAG_STRIPOFFSETS, TIFFTAG_STRIPBYTECOUNTS}) {
        // An entry that is absent or cannot be read gives no count and is let through here, since
        // the byte counts may be just what the file lacks.
        const std::optional<std::uint64_t> stored = stored_count(tag);
        if (stored && *stored != TIFFNumberOfStrips(tiff))
            refuse(fmt::format("{} strips are stored where the rows make {}", *stored, TIFFNumberOfStrips(tiff)));
    }
    const std::uint32_t rows = field<std::uint32_t>(TIFFTAG_IMAGELENGTH);
    const std::uint32_t rows_per_strip = std::max<std::uint32_t>(field<std::uint32_t>(TIFFTAG_ROWSPERSTRIP, rows), 1);
    const bool raw = field<std::uint16_t>(TIFFTAG_COMPRESSION, COMPRESSION_NONE) == COMPRESSION_NONE;
    const std::uint64_t strips_per_plane = (rows + std::uint64_t{rows_per_strip} - 1) / rows_per_strip;
    for (std::uint32_t strip = 0; strip < TIFFNumberOfStrips(tiff); ++strip) {
        const std::uint64_t offset = TIFFGetStrileOffset(tiff, strip);
        const std::uint64_t length = TIFFGetStrileByteCount(tiff, strip);
        // Subtracting only after the offset is known to lie in the file avoids a sum that could
        // wrap. In a file of 1000 bytes, a strip at 900 may be 100 bytes long but not 101.
        if (offset > size_ || length > size_ - offset)
            refuse(fmt::format("strip {} ends past the end of the file", strip));
        // Compressed data says itself where it ends, and a strip that ends early is damage that decoding finds.
        const std::uint64_t first_row = strip % strips_per_plane * rows_per_strip;
        // With 100 rows in strips of 32, strip 3 starts at row 96 and needs bytes for 4 rows only.
        // Strip 4 would be the next plane's first and start at row 0 again.
        if (raw && first_row < rows &&
            length < static_cast<std::uint64_t>(
                         TIFFVStripSize64(tiff, std::min<std::uint64_t>(rows_per_strip, rows - first_row))))
            refuse(fmt::format("strip {} holds {} bytes, fewer than its rows need", strip, length));
    }
    // The warning has been checked against the file and no longer counts as a complaint.
    complaint_.clear();
}

// Reads the directory's bytes directly, because libtiff reports the number of strips that it
// settled on and not the number stored.
std::optional<std::uint64_t> TiffFile::stored_count(std::uint16_t tag) const
{
    TIFF* tiff = get();
    const bool big = TIFFIsBigTIFF(tiff);
    const auto number = [&](std::uint64_t at, std::size_t size) -> std::optional<std::uint64_t> {
        std::array<std::uint8_t, 8> bytes{};
        if (at > size_ || read_at(file_.get(), at, {bytes.data(), size}) != size)
            return std::nullopt;
        std::uint64_t value = 0;
        // The value is built from its lowest byte up, so a big-endian file is read from the far
        // end: the bytes 1, 2 there give 258, as do 2, 1 in a little-endian file.
        for (std::size_t i = 0; i < size; ++i)
            value |= std::uint64_t{bytes[TIFFIsBigEndian(tiff) ? size - 1 - i : i]} << (8 * i);
        return value;
    };
    const std::uint64_t directory = TIFFCurrentDirOffset(tiff);
    // Entries start with a two-byte tag and a two-byte type in both forms of TIFF, so the count is
    // at offset 4 in either; only its width differs.
    const std::size_t count_size = big ? 8 : 2, entry_size = big ? 20 : 12, field_size = big ? 8 : 4;
    const std::optional<std::uint64_t> entries = number(directory, count_size);
    // The cap bounds the search when a damaged directory claims a huge number of entries.
    for (std::uint64_t entry = 0; entries && entry < std::min<std::uint64_t>(*entries, 4096); ++entry) {
        const std::uint64_t at = directory + count_size + entry * entry_size;
        // An entry that cannot be read gives no number, which equals no tag, so the search passes
        // over it.
        if (number(at, 2) == tag)
            return number(at + 4, field_size);
    }
    return std::nullopt;
}

void TiffFile::release_pages()
{
    if (mapping_)
        mapping_->release_pages();
}

void TiffFile::throw_complaint() const
{
    throw StreamError(complaint_.empty() ? "the picture is damaged" : complaint_);
}

// The last error wins when libtiff reports several. Returning 1 tells libtiff that the message is
// dealt with, so its global handler stays silent.
int TiffFile::on_error(TIFF*, void* self, const char*, const char* format, va_list values)
{
    owner(self).complaint_ = format_message(format, values);
    return 1;
}

// A warning that matches no sign is dropped. One that matches makes decode() fail even though the
// libtiff call itself succeeded.
int TiffFile::on_warning(TIFF*, void* self, const char*, const char* format, va_list values)
{
    const std::string text = format_message(format, values);
    for (const std::string_view sign : kSignsOfDamage)
        if (text.find(sign) != text.npos)
            owner(self).complaint_ = text;
    for (const std::string_view sign : kSignsOfGuessedStrips) {
        if (text.find(sign) != text.npos) {
            owner(self).complaint_ = "the picture's strips do not agree with its rows per strip (" + text + ")";
            owner(self).guessed_strips_ = true;
        }
    }
    for (const std::string_view sign : kSignsOfCorrectedLengths) {
        // A guess weighs more than a corrected length, so its complaint is not overwritten.
        if (text.find(sign) != text.npos && !owner(self).guessed_strips_) {
            owner(self).complaint_ = text;
            owner(self).corrected_lengths_ = true;
        }
    }
    return 1;
}

// A failed read becomes -1, as an exception must not pass through libtiff's C code. At the end of
// the file the count is short, and the position moves only by what was read.
tmsize_t TiffFile::on_read(thandle_t self, void* data, tmsize_t size)
{
    TiffFile& file = owner(self);
    try {
        const std::size_t count =
            read_at(file.file_.get(), file.position_, {static_cast<std::uint8_t*>(data), static_cast<size_t>(size)});
        file.position_ += count;
        return static_cast<tmsize_t>(count);
    } catch (const std::system_error&) {
        return -1;
    }
}

toff_t TiffFile::on_seek(thandle_t self, toff_t offset, int origin)
{
    TiffFile& file = owner(self);
    // toff_t is unsigned, so a step backwards comes as a huge number, and the sum wraps round to
    // the right position.
    return file.position_ = offset + (origin == SEEK_CUR ? file.position_ : origin == SEEK_END ? file.size_ : 0);
}

int TiffFile::on_map(thandle_t self, void** base, toff_t* size)
{
    const std::optional<MappedFile>& mapping = owner(self).mapping_;
    // Returning 0 makes libtiff fall back on on_read and on_seek.
    if (!mapping)
        return 0;
    *base = const_cast<std::uint8_t*>(mapping->bytes().data());
    *size = mapping->bytes().size();
    return 1;
}

} // namespace ov::converters
