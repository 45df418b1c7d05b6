// The profiles that a new data root starts with. The programs find them by their exact descriptions.
#pragma once

#include <filesystem>

namespace ov::profile_generator {

void write_default_profiles(const std::filesystem::path& folder);

} // namespace ov::profile_generator
