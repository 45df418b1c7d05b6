/*
 * Keeps decoded images in memory while a shared budget lasts and puts the others in a work file. A
 * StoredImage claims its room on construction, is filled row by row, and then hands out patches.
 * ImageStore maps keys to images and runs the decoder.
 */
#include "converters/pdf/images/image_store.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/stream.h"

namespace ov::pdf {
namespace {

constexpr std::size_t kImageMemory = 48 << 20;

} // namespace

bool ImageSpace::claim_memory(std::size_t bytes)
{
    // The sum is raised before it is compared, so two threads cannot both take the last of the
    // room.
    if ((memory_used_ += bytes) <= kImageMemory)
        return true;
    release_memory(bytes);
    return false;
}

std::uint64_t ImageSpace::claim_file(std::uint64_t bytes)
{
    std::call_once(file_opened_, [this] { file_ = open_work_file(data_folder("tmp")); });
    return file_used_.fetch_add(bytes);
}

StoredImage::StoredImage(ImageSpace& space, int columns, int rows, int channels)
    : space_(space), columns_(columns), rows_(rows), channels_(channels),
      row_bytes_(static_cast<std::size_t>(columns) * channels), in_memory_(space.claim_memory(row_bytes_ * rows))
{
    if (in_memory_)
        memory_.reserve(row_bytes_ * rows);
    else
        file_offset_ = space.claim_file(row_bytes_ * rows);
}

StoredImage::~StoredImage()
{
    if (in_memory_)
        space_.release_memory(row_bytes_ * rows_);
}

void StoredImage::append_row(ByteView row)
{
    if (in_memory_)
        memory_.insert(memory_.end(), row.begin(), row.end());
    else
        write_at(space_.file(), file_offset_ + rows_written_ * row_bytes_, row);
    ++rows_written_;
}

ImagePatch StoredImage::patch(const Window& area, Bytes& buffer) const
{
    // With 100 columns of 3 channels a row has 300 bytes, so top 2 and left 5 give 2 * 300 + 5 * 3
    // = 615.
    const std::size_t start = area.top * row_bytes_ + static_cast<std::size_t>(area.left) * channels_;
    if (in_memory_)
        return {memory_.data() + start, row_bytes_};

    const std::size_t width = static_cast<std::size_t>(area.columns) * channels_;
    buffer.resize(width * area.rows);
    for (int y = 0; y < area.rows; ++y) {
        const ByteSpan row = ByteSpan(buffer).subspan(y * width, width);
        if (read_at(space_.file(), file_offset_ + start + y * row_bytes_, row) != width)
            throw StreamError("the work file of an image is incomplete");
    }
    return {buffer.data(), width};
}

ImageStore::Image ImageStore::find_or_decode(const Key& key, const std::function<Image()>& decode)
{
    std::unique_lock all(mutex_);
    // The reference outlives the lock because a map's nodes stay put and nothing erases them.
    // Other keys can then be decoded meanwhile.
    Entry& entry = entries_[key];
    all.unlock();

    const std::lock_guard lock(entry.decoding);
    // If `decode` throws, the entry stays null and the next caller tries again.
    if (!entry.image)
        entry.image = decode();
    return entry.image;
}

} // namespace ov::pdf
