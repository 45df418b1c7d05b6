// A region's image at full resolution, gathered once when the corrections window opens and shared by the window, its
// two views, the reader thread and the region that describes the source. The pixels lie in memory, or in a work file
// below the data root when they are too many for memory; either way they are interleaved, row after row.
#pragma once

#include "platform/fd.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ov::app {

struct HiResDataRecord {
    /// UTF-8.
    std::string path;
    /// The region's source kind.
    std::int32_t kind = 0;
    /// Pixel size of the picture as the region lies, its sides exchanged when the region is turned by a quarter: the
    /// size of the turned pixels held here.
    std::int32_t width = 0;
    std::int32_t height = 0;
    /// 1 gray, 3 RGB, 4 CMYK.
    std::int32_t channels = 0;
    std::int32_t bytesPerSample = 0;
    /// The region's rotation code.
    std::int32_t rotation = 0;
    /// The page of a multi-page source.
    std::int32_t page = 0;
    /// Set when the user cancels the gathering; the reader thread polls it.
    std::atomic<bool> cancel{false};

    /// height x width x channels x bytes per sample; the largest number for a size past 64 bits.
    std::uint64_t ByteSize() const;
    std::uint64_t RowBytes() const;

    /// Room for the whole image in memory, zeroed.
    void HoldInMemory();
    /// Room in a nameless work file of that folder instead, which goes with the record. Its blocks are taken at once,
    /// so that a disk without room for the picture throws std::system_error here, before any of it is read.
    void HoldInWorkFile(const std::filesystem::path& folder);
    bool InMemory() const { return held_ > 0; }
    bool InWorkFile() const { return static_cast<bool>(workFile_); }

    /// Pixels from `offset` on, counted from the first row's first byte. Throws std::out_of_range for bytes outside
    /// the image, and std::system_error when the work file fails.
    void Write(std::uint64_t offset, ByteView bytes);
    void Read(std::uint64_t offset, ByteSpan bytes) const;
    /// The pixels in memory; empty for a work file.
    ByteView Memory() const { return {memory_.get(), static_cast<std::size_t>(held_)}; }

private:
    void RequireInside(std::uint64_t offset, std::uint64_t count) const;

    struct Release {
        void operator()(std::uint8_t* bytes) const;
    };
    /// Taken zeroed from the system, which hands out a large block's pages as they are first written: the window's
    /// thread does not wait for a whole picture to be cleared.
    std::unique_ptr<std::uint8_t[], Release> memory_;
    std::uint64_t held_ = 0;
    Fd workFile_;
};

enum class HiResPlace {
    /// An empty picture: nothing to gather.
    Nowhere,
    Memory,
    WorkFile,
};

/// Allocation never fails where memory is overcommitted, so the picture is held in memory only up to a limit, and
/// otherwise in a work file; without a known limit it goes to a work file.
HiResPlace ChooseHiResPlace(std::uint64_t bytes, std::optional<std::uint64_t> memory_limit);
/// Half of what the system can give without swapping; nothing when it does not say.
std::optional<std::uint64_t> HiResMemoryLimit();

} // namespace ov::app
