// Where the spooler keeps things: the spool folder, each printer's queue folder in it, and the files of a job.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ov {

/// "spool" in the data root. Like everything here, it is only named and not created.
std::filesystem::path spool_folder();
std::filesystem::path spool_log_path();
/// Work files of the engine, and the only folder that clients may put files into or get them from.
std::filesystem::path spool_tmp_folder();
/// Holds one queue folder for each printer that this computer serves.
std::filesystem::path spool_printers_folder();

/// "r-N", which names job N in the queue file and in requests, and is the name of its option file.
std::string request_file_name(int job);
/// N of a name that is "r-" (in either letter case) and digits, and nothing else.
std::optional<int> job_number_of(std::string_view request_file);

/// A job's option and description files are in "reqs" until it is printed or removed, then in "saved".
enum class JobPlace { Queued, Saved };

class QueueFolder {
public:
    /// A name that would lead out of the printers folder throws the std::system_error of a missing file.
    explicit QueueFolder(std::string printer);

    const std::string& printer() const { return printer_; }
    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path que() const { return path_ / "que"; }
    std::filesystem::path seqfile() const { return path_ / "seqfile"; }
    std::filesystem::path pstatus() const { return path_ / "pstatus"; }
    std::filesystem::path session() const { return path_ / "session"; }
    std::filesystem::path interface_script() const { return path_ / "interface.bat"; }

    std::filesystem::path jobs(JobPlace place) const { return path_ / (place == JobPlace::Queued ? "reqs" : "saved"); }
    std::filesystem::path images() const { return path_ / "imgs"; }
    std::filesystem::path previews() const { return path_ / "previews"; }
    std::filesystem::path texts() const { return path_ / "texts"; }

    std::filesystem::path option_file(JobPlace place, int job) const;
    std::filesystem::path description(JobPlace place, int job) const;
    std::filesystem::path image(int job, unsigned index) const;
    std::filesystem::path preview(int job) const;
    std::filesystem::path text(int job, unsigned index) const;

private:
    std::string printer_;
    std::filesystem::path path_;
};

/// A page that the engine prints to a folder is written under a hidden name of these until it is whole, and locked
/// while it is written.
inline constexpr std::string_view kPageWorkPrefix = ".ov-page-";
inline constexpr std::string_view kPageWorkSuffix = ".tif";
/// Removes the pages of `folder` that no engine is writing any more: what a killed engine or scheduler left.
void remove_abandoned_pages(const std::filesystem::path& folder);
class QueueFolder;
/// The folder that a queued job has its pages printed to ("PRINT_TO_FILE" of its description), as the engine takes
/// it: a relative one below the prints folder, and for a job from the network only one within the prints folder.
/// Nothing when the job prints to the printer, or names a folder that it may not print to.
std::optional<std::filesystem::path> print_folder_of(const QueueFolder& queue, int job);

/// What the names of all of a job's files in "imgs", and in "texts", begin with.
std::string image_file_prefix(int job);
std::string text_file_prefix(int job);

} // namespace ov
