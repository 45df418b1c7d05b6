#include "ovbatch/engine/output/output_file.h"

#include "formats/text.h"
#include "ovbatch/engine/failure.h"
#include "platform/files.h"

#include <algorithm>

namespace ov::engine {
namespace {

/// The name comes from outside and must stay one visible component of a path.
std::string file_stem(std::string_view job_name)
{
    constexpr std::size_t kLongestStem = 200;
    const auto continues_character = [&](std::size_t at) { return (job_name[at] & 0xC0) == 0x80; };
    job_name = trim(job_name);
    std::size_t length = std::min(job_name.size(), kLongestStem);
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

OutputFile::OutputFile(const std::filesystem::path& folder, std::string_view job_name)
{
    const std::string stem = file_stem(job_name);
    for (int number = 1;; ++number) {
        path_ = folder / (number == 1 ? stem + ".tif" : fmt::format("{}-{}.tif", stem, number));
        try {
            open_file(path_, Open::CreateNew);
            return;
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists)
                fail(ExitCode::OutputNotStarted, "couldn't create {} ({}).", path_.string(), error.code().message());
        }
    }
}

OutputFile::~OutputFile()
{
    std::error_code ignored;
    if (!kept_)
        std::filesystem::remove(path_, ignored);
}

} // namespace ov::engine
