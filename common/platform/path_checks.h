// What has to be known about a path before it is trusted.
#pragma once

#include <filesystem>
#include <string_view>

namespace ov {

/// Whether `folder` is an absolute path that names the root of a mounted volume.
bool is_volume_root(const std::filesystem::path& folder);

/// The folders below which the desktop mounts the volumes that a user plugs in.
inline constexpr std::string_view kRemovableMountFolders[] = {"/media/", "/run/media/", "/mnt/"};
/// Whether `folder` is the root of a volume mounted below one of them.
bool is_removable_volume_root(const std::filesystem::path& folder);

/// Whether this process runs for the user who owns `folder`.
bool is_own_folder(const std::filesystem::path& folder);

/// Whether `path` lies inside `folder`, once links are followed as far as the parts that exist. A path equal to the
/// folder lies inside it.
bool lies_within(const std::filesystem::path& path, const std::filesystem::path& folder);

bool running_as_root();
/// Whether nobody but root can change the file, or put another in its place. The file need not exist.
bool only_root_may_write(const std::filesystem::path& file);

} // namespace ov
