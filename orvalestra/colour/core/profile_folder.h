// Reading whole folders of profiles into records, and the order in which the catalogue keeps them.
#pragma once

#include "colour/core/profile_info.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace ov::app {

/// A record of the profile file at `file`, named by its file name until its description is read; `valid` is false
/// for a file that is no readable profile.
CProfileInfo ReadProfileRecord(const std::filesystem::path& file);

/// The readable profiles among the regular files of `folder` whose names end in ".icc" or ".icm" in any letter
/// case, in the order the folder lists them. Links and subfolders are passed over; a missing folder has none.
/// `cancelled` is asked between files.
std::vector<CProfileInfo> ReadProfileFolder(const std::filesystem::path& folder,
                                            const std::function<bool()>& cancelled = {});

/// By description, stably, so that equal descriptions keep their order of arrival.
void SortProfiles(std::vector<CProfileInfo>& profiles);

} // namespace ov::app
