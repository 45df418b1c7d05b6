// One libtiff handle, with its errors turned into exceptions.
#pragma once

#include "platform/fd.h"
#include "platform/mapped_file.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <tiffio.h>

namespace ov::converters {

class TiffFile {
public:
    /// libtiff copies a compressed strip whole unless it finds the file in memory, so a file with huge strips is
    /// best mapped.
    enum class Access { Read, Mapped };

    explicit TiffFile(const std::filesystem::path& path, Access access = Access::Read);
    TiffFile(const TiffFile&) = delete;

    TIFF* get() const { return tiff_.get(); }
    std::uint64_t size() const { return size_; }

    /// The tag's value, or the default that TIFF gives it, or else `fallback`.
    template <class T>
    T field(std::uint32_t tag, T fallback = {}) const
    {
        TIFFGetFieldDefaulted(get(), tag, &fallback);
        return fallback;
    }

    /// Runs a decoding call, which returns whether it succeeded. libtiff's codecs patch over some damage and only
    /// complain; that too throws StreamError.
    template <class Call>
    void decode(Call call)
    {
        complaint_.clear();
        if (!call() || !complaint_.empty())
            throw_complaint();
    }

    /// Keeps a mapped file from piling up in memory.
    void release_pages();

private:
    [[noreturn]] void throw_complaint() const;
    /// Refuses strips whose lengths the library had to work out, unless each has the bytes of its rows in the file.
    void check_corrected_lengths();
    /// The count of values that the first directory's entry for `tag` holds in the file.
    std::optional<std::uint64_t> stored_count(std::uint16_t tag) const;

    static int on_error(TIFF*, void* self, const char*, const char* format, va_list values);
    static int on_warning(TIFF*, void* self, const char*, const char* format, va_list values);
    static tmsize_t on_read(thandle_t self, void* data, tmsize_t size);
    static toff_t on_seek(thandle_t self, toff_t offset, int origin);
    static int on_map(thandle_t self, void** base, toff_t* size);

    Fd file_;
    std::uint64_t size_;
    std::uint64_t position_ = 0;
    std::optional<MappedFile> mapping_;
    std::string complaint_;
    bool guessed_strips_ = false;
    bool corrected_lengths_ = false;
    std::unique_ptr<TIFF, void (*)(TIFF*)> tiff_{nullptr, TIFFClose};
};

} // namespace ov::converters
