// The file that a page gets when the job prints to a folder.
#pragma once

#include <filesystem>

namespace ov::engine {

/// A new ".tif" name made from the job's. It is claimed by creating the file, so no two pages get the same and nothing
/// is overwritten. Unless it is kept the file is removed again.
class OutputFile {
public:
    OutputFile(const std::filesystem::path& folder, std::string_view job_name);
    OutputFile(const OutputFile&) = delete;
    ~OutputFile();

    const std::filesystem::path& path() const { return path_; }
    void keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};

} // namespace ov::engine
