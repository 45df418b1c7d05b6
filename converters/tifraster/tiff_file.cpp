#include "converters/tifraster/tiff_file.h"

#include "platform/files.h"
#include "platform/stream.h"

#include <array>

namespace ov::converters {
namespace {

/// Warnings that mean that pixels were made up.
constexpr std::string_view kSignsOfDamage[] = {"remature", "bad Huffman", "instead of RST", "Line length mismatch"};
/// Warnings that mean that the library went by other strips than the file states, so that rows could be read from
/// the wrong places.
constexpr std::string_view kSignsOfGuessedStrips[] = {"StripByteCounts\" field", "Incorrect count for \"Strip",
                                                      "Incorrect count for \"Tile"};

TiffFile& owner(void* self)
{
    return *static_cast<TiffFile*>(self);
}

std::string format_message(const char* format, va_list values)
{
    std::array<char, 512> text{};
    std::vsnprintf(text.data(), text.size(), format, values);
    return text.data();
}

} // namespace

TiffFile::TiffFile(const std::filesystem::path& path, Access access)
    : file_(open_file(path)), size_(size_of_file(file_.get()))
{
    if (access == Access::Mapped)
        mapping_.emplace(file_.get());
    const std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                               TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), on_error, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), on_warning, this);
    const auto no_write = [](thandle_t, void*, tmsize_t) -> tmsize_t { return -1; };
    const auto no_close = [](thandle_t) { return 0; };
    const auto on_size = [](thandle_t self) -> toff_t { return owner(self).size(); };
    tiff_.reset(TIFFClientOpenExt(path.c_str(), "r", this, on_read, no_write, on_seek, no_close, on_size, on_map,
                                  nullptr, options.get()));
    if (!tiff_ || guessed_strips_)
        throw_complaint();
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

int TiffFile::on_error(TIFF*, void* self, const char*, const char* format, va_list values)
{
    owner(self).complaint_ = format_message(format, values);
    return 1;
}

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
    return 1;
}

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
    return file.position_ = offset + (origin == SEEK_CUR ? file.position_ : origin == SEEK_END ? file.size_ : 0);
}

int TiffFile::on_map(thandle_t self, void** base, toff_t* size)
{
    const std::optional<MappedFile>& mapping = owner(self).mapping_;
    if (!mapping)
        return 0;
    *base = const_cast<std::uint8_t*>(mapping->bytes().data());
    *size = mapping->bytes().size();
    return 1;
}

} // namespace ov::converters
