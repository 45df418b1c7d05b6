/*
 * Gives a printed page a locked work file in the job's folder and, once it is whole, a free name
 * there. The constructor clears away abandoned work files and creates its own; the caller writes
 * to path() and then calls keep(). Without a successful rename the destructor deletes the work
 * file.
 */
#include "ovbatch/engine/output/output_file.h"

#include "formats/spool_folder.h"
#include "formats/text.h"
#include "ovbatch/engine/failure.h"
#include "platform/files.h"
#include "platform/settings.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace ov::engine {
namespace {

/// The name comes from outside and must stay one visible component of a path.
std::string file_stem(std::string_view job_name)
{
    constexpr std::size_t kLongestStem = 200;
    const auto continues_character = [&](std::size_t at) { return (job_name[at] & 0xC0) == 0x80; };
    job_name = trim(job_name);
    std::size_t length = std::min(job_name.size(), kLongestStem);
    // Steps back to the start of a UTF-8 character. If one takes bytes 199 to 201, the cut at 200
    // would split it, so the stem ends after 199 bytes.
    while (length > 0 && length < job_name.size() && continues_character(length))
        --length;

    std::string stem(job_name.substr(0, length));
    std::replace_if(
        stem.begin(), stem.end(), [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; }, '_');
    if (stem.starts_with('.'))
        stem.front() = '_';
    return stem.empty() ? "job" : stem;
}

} // namespace

bool sync_printed_files()
{
    return machine_settings().get("Engine", "SyncPrintedFiles").value_or("") == "1";
}

OutputFile::OutputFile(const fs::path& folder, std::string_view job_name)
    : folder_(folder), stem_(file_stem(job_name)), on_disk_(sync_printed_files())
{
    remove_abandoned_pages(folder_);
    try {
        file_ = create_locked_file(folder_, kPageWorkPrefix, kPageWorkSuffix, work_);
    } catch (const std::system_error& error) {
        fail(ExitCode::OutputNotStarted, "couldn't create {} ({}).", (folder_ / (stem_ + ".tif")).string(),
             error.code().message());
    }
}

void OutputFile::keep()
{
    try {
        // The contents go to the disk before the rename, so that the name can't outlive a power
        // cut without them; the folder follows, as it holds the name.
        if (on_disk_)
            sync_file(file_.get());
        // A second job called "map" finds map.tif taken and becomes map-2.tif. Trying the rename
        // itself leaves no gap between a test and the move.
        for (int number = 1;; ++number) {
            const fs::path path = folder_ / (number == 1 ? stem_ + ".tif" : fmt::format("{}-{}.tif", stem_, number));
            if (rename_unless_taken(work_, path)) {
                kept_ = path;
                break;
            }
        }
        if (on_disk_)
            sync_folder(folder_);
    } catch (const std::system_error& error) {
        fail(ExitCode::OutputFailed, "couldn't name the page in {} ({}).", folder_.string(), error.code().message());
    }
}

OutputFile::~OutputFile()
{
    // The error is dropped, as a destructor must not throw.
    std::error_code ignored;
    if (kept_.empty())
        fs::remove(work_, ignored);
}

} // namespace ov::engine
