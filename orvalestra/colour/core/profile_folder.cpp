/*
 * Turns profile files on disk into catalogue records, one file or a whole folder at a time.
 * ReadProfileFolder filters by file kind and name, reads each remaining file through
 * ReadProfileRecord and keeps the valid records.
 */
#include "colour/core/profile_folder.h"

#include "colour/core/profile_index.h"
#include "formats/text.h"
#include "printing/core/profile_order.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace ov::app {
namespace {

bool is_profile_name(const fs::path& file)
{
    const std::string extension = file.extension().string();
    return equals_ignoring_case(extension, ".icc") || equals_ignoring_case(extension, ".icm");
}

} // namespace

CProfileInfo ReadProfileRecord(const fs::path& file)
{
    CProfileInfo record;
    record.SetPath(fs::absolute(file).lexically_normal().string());
    record.fileName = file.filename().string();
    // Set before reading, so the file name stands in when the file yields no description.
    record.description = record.fileName;
    record.ReadFromFile(record.path);
    return record;
}

std::vector<CProfileInfo> ReadProfileFolder(const fs::path& folder, const std::function<bool()>& cancelled)
{
    std::vector<CProfileInfo> profiles;
    std::error_code error;
    fs::directory_iterator files(folder, error);
    // A folder that can't be opened gives an empty list, not an exception.
    if (error)
        return profiles;
    for (const fs::directory_entry& entry : files) {
        if (cancelled && cancelled())
            break;
        std::error_code ignored;
        // The link test is needed on its own, because is_regular_file follows a link to its
        // target.
        if (entry.is_symlink(ignored) || !entry.is_regular_file(ignored) || !is_profile_name(entry.path()))
            continue;
        if (CProfileInfo record = ReadProfileRecord(entry.path()); record.valid)
            profiles.push_back(std::move(record));
    }
    return profiles;
}

void SortProfiles(std::vector<CProfileInfo>& profiles)
{
    std::ranges::stable_sort(profiles, ProfileNameLess);
}

} // namespace ov::app
