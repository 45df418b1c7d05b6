#include "corrections/core/hires_data_record.h"

#include "platform/files.h"
#include "platform/memory.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <new>
#include <stdexcept>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace ov::app {

namespace {

/// Asks the system for large pages under a picture's memory: its first writes then fault in a block of 2 MB at a time
/// rather than 4 kB, which took a good part of the gathering. Only advice: where the system gives no large pages, the
/// picture takes small ones as before.
void PreferLargePages(std::uint8_t* bytes, std::size_t size)
{
    constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
    const auto first = (reinterpret_cast<std::uintptr_t>(bytes) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(bytes) + size) & ~(kLargePage - 1);
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

} // namespace

std::uint64_t HiResDataRecord::RowBytes() const
{
    return std::uint64_t(std::max(width, 0)) * std::max(channels, 0) * std::max(bytesPerSample, 0);
}

std::uint64_t HiResDataRecord::ByteSize() const
{
    const std::uint64_t row = RowBytes();
    const std::uint64_t rows = std::max(height, 0);
    // A size past 64 bits is more than any memory or file holds, not the few gigabytes it would wrap to.
    if (rows != 0 && row > std::numeric_limits<std::uint64_t>::max() / rows)
        return std::numeric_limits<std::uint64_t>::max();
    return row * rows;
}

void HiResDataRecord::HoldInMemory()
{
    workFile_ = Fd();
    memory_.reset();
    held_ = 0;
    if (const std::uint64_t size = ByteSize(); size > 0) {
        if (size > std::numeric_limits<std::size_t>::max())
            throw std::bad_alloc();
        memory_.reset(static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(size), 1)));
        if (!memory_)
            throw std::bad_alloc();
        held_ = size;
        PreferLargePages(memory_.get(), static_cast<std::size_t>(size));
    }
}

void HiResDataRecord::HoldInWorkFile(const std::filesystem::path& folder)
{
    memory_.reset();
    held_ = 0;
    Fd file = open_work_file(folder);
    // The blocks are taken now: a sparse file would run out of room halfway through the picture instead.
    if (const std::uint64_t size = ByteSize(); size > 0) {
        if (size > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
            throw std::system_error(EFBIG, std::generic_category(), "No room for the image in " + folder.string());
        if (const int error = ::posix_fallocate(file.get(), 0, static_cast<off_t>(size)); error != 0)
            throw std::system_error(error, std::generic_category(), "No room for the image in " + folder.string());
    }
    workFile_ = std::move(file);
}

void HiResDataRecord::Release::operator()(std::uint8_t* bytes) const
{
    std::free(bytes);
}

HiResPlace ChooseHiResPlace(std::uint64_t bytes, std::optional<std::uint64_t> memory_limit)
{
    if (bytes == 0)
        return HiResPlace::Nowhere;
    return bytes <= memory_limit.value_or(0) ? HiResPlace::Memory : HiResPlace::WorkFile;
}

std::optional<std::uint64_t> HiResMemoryLimit()
{
    const std::optional<std::uint64_t> available = available_memory();
    if (!available)
        return std::nullopt;
    return *available / 2;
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
        std::ranges::copy(bytes, memory_.get() + offset);
    else if (!bytes.empty())
        write_at(workFile_.get(), offset, bytes);
}

void HiResDataRecord::Read(std::uint64_t offset, ByteSpan bytes) const
{
    RequireInside(offset, bytes.size());
    if (InMemory())
        std::copy_n(memory_.get() + offset, bytes.size(), bytes.begin());
    else if (!bytes.empty() && read_at(workFile_.get(), offset, bytes) != bytes.size())
        throw std::out_of_range("the work file ends early");
}

} // namespace ov::app
