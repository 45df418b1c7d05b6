// What has to be known about a path before it is trusted.
#pragma once

#include <filesystem>

namespace ov {

/// Whether `folder` is an absolute path that names the root of a mounted volume.
bool is_volume_root(const std::filesystem::path& folder);

bool running_as_root();
/// Whether nobody but root can change the file, or put another in its place. The file need not exist.
bool only_root_may_write(const std::filesystem::path& file);

} // namespace ov
