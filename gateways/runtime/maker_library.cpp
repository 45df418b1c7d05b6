#include "gateways/runtime/maker_library.h"

#include "platform/files.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace ov::gateway {
namespace {

bool carries_marker(const std::filesystem::path& path)
{
    try {
        return read_file(path).find(kStandInMarker) != std::string::npos;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace

std::optional<std::filesystem::path> stand_ins_folder()
{
    const char* folder = std::getenv(kStandInsVariable);
    if (!folder || !*folder)
        return std::nullopt;
    return std::filesystem::path(folder);
}

std::optional<SharedLibrary> load_maker_library(const std::filesystem::path& path)
{
    // The file is looked at before it is loaded, so that a stand-in never runs outside the tests.
    const bool stand_in = carries_marker(path);
    if (stand_in != stand_ins_folder().has_value())
        return std::nullopt;
    std::optional<SharedLibrary> library = SharedLibrary::open(path);
    if (library && stand_in)
        std::fputs(fmt::format("Note: {} is a stand-in for tests.\n", path.string()).c_str(), stderr);
    return library;
}

} // namespace ov::gateway
