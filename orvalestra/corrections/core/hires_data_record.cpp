#include "corrections/core/hires_data_record.h"

#include "platform/files.h"

#include <algorithm>
#include <stdexcept>
#include <unistd.h>

namespace ov::app {

std::uint64_t HiResDataRecord::RowBytes() const
{
    return std::uint64_t(std::max(width, 0)) * std::max(channels, 0) * std::max(bytesPerSample, 0);
}

std::uint64_t HiResDataRecord::ByteSize() const
{
    return RowBytes() * std::max(height, 0);
}

void HiResDataRecord::HoldInMemory()
{
    workFile_ = Fd();
    memory_.assign(ByteSize(), 0);
}

void HiResDataRecord::HoldInWorkFile(const std::filesystem::path& folder)
{
    memory_ = Bytes();
    Fd file = open_work_file(folder);
    if (::ftruncate(file.get(), static_cast<off_t>(ByteSize())) != 0)
        throw_errno("Cannot make room for the image in " + folder.string());
    workFile_ = std::move(file);
}

void HiResDataRecord::RequireInside(std::uint64_t offset, std::uint64_t count) const
{
    const std::uint64_t size = InMemory() || InWorkFile() ? ByteSize() : 0;
    if (offset > size || count > size - offset)
        throw std::out_of_range("outside the image's pixels");
}

void HiResDataRecord::Write(std::uint64_t offset, ByteView bytes)
{
    RequireInside(offset, bytes.size());
    if (InMemory())
        std::ranges::copy(bytes, memory_.begin() + static_cast<std::ptrdiff_t>(offset));
    else if (!bytes.empty())
        write_at(workFile_.get(), offset, bytes);
}

void HiResDataRecord::Read(std::uint64_t offset, ByteSpan bytes) const
{
    RequireInside(offset, bytes.size());
    if (InMemory())
        std::copy_n(memory_.begin() + static_cast<std::ptrdiff_t>(offset), bytes.size(), bytes.begin());
    else if (!bytes.empty() && read_at(workFile_.get(), offset, bytes) != bytes.size())
        throw std::out_of_range("the work file ends early");
}

} // namespace ov::app
