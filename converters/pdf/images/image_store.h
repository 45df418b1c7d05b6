// The decoded images of a page. Each is decoded once for all bands; what does not fit in memory goes to a work file.
#pragma once

#include "converters/pdf/view.h"
#include "platform/fd.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace ov::pdf {

/// Access to a rectangle of a stored image.
struct ImagePatch {
    /// The top left pixel of the rectangle.
    const std::uint8_t* pixels = nullptr;
    std::size_t row_bytes = 0;
};

/// The room for the images of one rendering. Any thread may claim some.
class ImageSpace {
public:
    /// False when the memory for images is used up.
    bool claim_memory(std::size_t bytes);
    void release_memory(std::size_t bytes) { memory_used_ -= bytes; }
    /// The offset of a fresh stretch of `file`.
    std::uint64_t claim_file(std::uint64_t bytes);
    int file() const { return file_.get(); }

private:
    std::atomic<std::size_t> memory_used_ = 0;
    std::atomic<std::uint64_t> file_used_ = 0;
    std::once_flag file_opened_;
    Fd file_;
};

/// Interleaved 8-bit pixels: written row by row, then read by any number of threads.
class StoredImage {
public:
    StoredImage(ImageSpace& space, int columns, int rows, int channels);
    StoredImage(const StoredImage&) = delete;
    ~StoredImage();

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int channels() const { return channels_; }

    void append_row(ByteView row);
    /// The patch may lie in `buffer`.
    ImagePatch patch(const Window& area, Bytes& buffer) const;

private:
    ImageSpace& space_;
    int columns_;
    int rows_;
    int channels_;
    std::size_t row_bytes_;
    bool in_memory_;
    Bytes memory_;
    std::uint64_t file_offset_ = 0;
    int rows_written_ = 0;
};

class ImageStore {
public:
    /// One image object can be needed in several forms.
    struct Key {
        int object = 0;
        /// What its colours were converted for; null for its mask.
        const void* target = nullptr;
        int reduction_across = 1;
        int reduction_down = 1;

        auto operator<=>(const Key&) const = default;
    };
    using Image = std::shared_ptr<const StoredImage>;

    ImageSpace& space() { return space_; }
    /// The first thread to ask decodes the image, and the others wait for it.
    Image find_or_decode(const Key& key, const std::function<Image()>& decode);

private:
    struct Entry {
        std::mutex decoding;
        Image image;
    };

    ImageSpace space_;
    std::mutex mutex_;
    std::map<Key, Entry> entries_;
};

} // namespace ov::pdf
