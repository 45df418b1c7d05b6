// What the engine is asked to do.
#pragma once

#include "platform/program.h"

#include <filesystem>
#include <optional>

namespace ov::engine {

struct CommandLine {
    std::string printer;
    /// The job description.
    std::filesystem::path request;
    /// In place of the number that the description gives.
    std::optional<int> copies;
    /// The pictures came with the job and lie in the printer's queue folder.
    bool transferred = false;
    bool remove_request = false;
    /// Cut what a printed job describes instead of printing it.
    bool cut = false;
    /// With `cut`: the folder that gets a cutter job file instead of the cutter.
    std::optional<std::filesystem::path> save_cut_to;
};

/// Throws ProgramError for a line that asks for nothing that the engine can do.
CommandLine parse_command_line(const Arguments& arguments);

} // namespace ov::engine
