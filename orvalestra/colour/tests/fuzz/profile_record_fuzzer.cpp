// Takes any bytes for a profile, in memory and as a file, and reads its description and private data as the
// catalogue does.
#include "colour/core/profile_info.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

/// A file in memory that the readers can open by name.
class MemoryFile {
public:
    MemoryFile() : fd_(memfd_create("profile", MFD_CLOEXEC)), path_("/proc/self/fd/" + std::to_string(fd_)) {}
    ~MemoryFile() { close(fd_); }

    const std::string& hold(const std::uint8_t* data, std::size_t size)
    {
        if (ftruncate(fd_, 0) != 0 || pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size))
            std::abort();
        return path_;
    }

private:
    int fd_;
    std::string path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ov::ByteView bytes(data, size);
    ov::app::EmbeddedProfileName(bytes, "none");
    ov::app::GetEmbeddedProfileDescription(bytes);
    ov::app::DecodeMlucStrings(bytes);

    static MemoryFile file;
    const std::string& path = file.hold(data, size);
    ov::app::CProfileInfo info;
    info.ReadFromFile(path);
    ov::app::ProfileFileHasGrayData(path);
    return 0;
}
