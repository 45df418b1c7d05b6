// The file that a page gets when the job prints to a folder.
#pragma once

#include "platform/fd.h"

#include <filesystem>

namespace ov::engine {

/// Whether a printed page is on the disk, and its name in the folder, before the job ends: `SyncPrintedFiles=1` in
/// the machine settings' `[Engine]`. Off by default, as a spooler keeps its files: without it a power cut within the
/// system's write-back delay after a job may leave its named file short, though a crash of a program never does.
bool sync_printed_files();

/// The page is written under a hidden work name and gets a new ".tif" name made from the job's only once it is
/// whole, so that a crash never leaves a broken file under that name and nothing is overwritten. Unless it is kept
/// the work file is removed again; one that a crash left is removed by the next job that prints to the folder.
class OutputFile {
public:
    OutputFile(const std::filesystem::path& folder, std::string_view job_name);
    OutputFile(const OutputFile&) = delete;
    ~OutputFile();

    /// Where the page is written.
    const std::filesystem::path& path() const { return work_; }
    /// Gives the page its name.
    void keep();
    /// The name that the page got.
    const std::filesystem::path& kept_path() const { return kept_; }

private:
    std::filesystem::path folder_;
    std::string stem_;
    bool on_disk_;
    std::filesystem::path work_;
    /// Locked for as long as the page is written, which tells a live work file from one left by a crash.
    Fd file_;
    std::filesystem::path kept_;
};

} // namespace ov::engine
