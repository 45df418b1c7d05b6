#include "platform/path_checks.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ov {
namespace {

bool others_may_write(const fs::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    const bool open_to_others = (status.st_mode & S_IWOTH) || ((status.st_mode & S_IWGRP) && status.st_gid != 0);
    // In a sticky folder others can only add names, and what they add is not root's.
    const bool sticky_folder = S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX);
    return status.st_uid != 0 || (open_to_others && !sticky_folder);
}

} // namespace

bool is_volume_root(const fs::path& folder)
{
    struct statx status {};
    return folder.is_absolute() && ::statx(AT_FDCWD, folder.c_str(), 0, STATX_TYPE, &status) == 0 &&
           S_ISDIR(status.stx_mode) && (status.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

bool is_removable_volume_root(const fs::path& folder)
{
    const std::string path = fs::path(folder).lexically_normal();
    for (const std::string_view place : kRemovableMountFolders)
        if (path.starts_with(place) && path.size() > place.size())
            return is_volume_root(path);
    return false;
}

bool is_own_folder(const fs::path& folder)
{
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && status.st_uid == ::geteuid();
}

namespace {

bool starts_with_folder(const fs::path& path, const fs::path& folder)
{
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end() || (std::next(end) == folder.end() && end->empty());
}

} // namespace

bool lies_within(const fs::path& path, const fs::path& folder)
{
    // A path that leads elsewhere by its name alone is not even looked at.
    if (!starts_with_folder(fs::absolute(path).lexically_normal(), fs::absolute(folder).lexically_normal()))
        return false;
    std::error_code ignored;
    return starts_with_folder(fs::weakly_canonical(fs::absolute(path), ignored).lexically_normal(),
                              fs::weakly_canonical(fs::absolute(folder), ignored).lexically_normal());
}

bool running_as_root()
{
    return ::geteuid() == 0;
}

bool only_root_may_write(const fs::path& file)
{
    // Both ways count: the one through any links, and the one to where they lead.
    for (const fs::path& way : {fs::absolute(file), fs::weakly_canonical(file)}) {
        fs::path step;
        for (const fs::path& component : way)
            if (others_may_write(step /= component))
                return false;
    }
    return true;
}

} // namespace ov
