/*
 * Maps a file read-only for the object's lifetime, with its size taken once, at construction.
 */
#include "platform/mapped_file.h"

#include "platform/files.h"

#include <sys/mman.h>

namespace ov {

MappedFile::MappedFile(int fd)
{
    const std::size_t size = size_of_file(fd);
    // mmap() refuses a length of zero, so an empty file throws here.
    void* memory = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED)
        throw_errno("mmap");
    bytes_ = {static_cast<std::uint8_t*>(memory), size};
}

MappedFile::~MappedFile()
{
    ::munmap(bytes_.data(), bytes_.size());
}

void MappedFile::release_pages()
{
    ::madvise(bytes_.data(), bytes_.size(), MADV_DONTNEED);
}

} // namespace ov
