// The cut mode of the engine: one cut request, sent to a cutter over USB or TCP or saved as a cutter job file.
#pragma once

#include "ovbatch/cutter/cut_request.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace ov::cutter {

struct CutJobRequest {
    std::filesystem::path request_path;
    /// The folder that gets a cutter job file instead of the cutter; empty for the cutter.
    std::filesystem::path save_folder;
    bool save = false;
    /// Sees the request once it is read, before anything is cut or saved; throws ProgramError for what may not be.
    std::function<void(const CutJobRecord&)> confine;
};

/// Ends with 0 when the job was cut or saved, or had nothing to cut. Throws ProgramError, after one "Error: " line,
/// when the request cannot be read, no cutter can be reached, the marks are not found or a command is lost.
int run_cut_job(const CutJobRequest& request);

/// How long the cutter may search for the marks, both searches together.
inline constexpr std::chrono::milliseconds kMarkSearchTime = std::chrono::minutes(10);

/// Lets the cutter find the printed marks, and once more from another place when it misses them. Throws
/// ProgramError, after one "Error: " line, when it misses them twice or is still searching after `limit`, and
/// CutterLost when a poll is not answered. `area_height` is the height of the cutter's registration area in steps.
void find_marks(CommandSink& sink, const RegistrationMarks& marks, StepPoint tool_offset, int area_height,
                std::chrono::milliseconds limit = kMarkSearchTime);

/// The SVG files that the contours of the request name, each once.
std::vector<std::string> contour_files(const CutJobRecord& record);

/// The commands of a whole cut, as a job file holds them: the cutter is asked nothing.
std::string cut_commands_for_file(const CutJobRecord& record);

/// "D" and the job number in eight digits. The number follows the last "-" of the request's name.
std::string job_file_base_name(const std::filesystem::path& request_path);

/// The job file: its header, the command header and the commands.
std::string xpf_file(std::string_view base_name, std::string_view commands);

/// Sends the contours and shapes of every entry, the part of a cut that is the same for a cutter and a job file.
/// `area_width` is the width of the cutter's registration area along the feed, in steps.
void send_cut(CommandSink& sink, CutJobRecord& record, int area_width);

} // namespace ov::cutter
