// A picture saved with its cut contour as a Photoshop document: its converter's rows, flattened over the paper, written
// with the picture's profile, its resolution and the contour document. Work on any thread; the document takes the
// target's place only once it is whole.
#pragma once

#include "import/core/converter_runs.h"

#include <filesystem>
#include <functional>
#include <string>

namespace ov::app {

struct PsdConversionOutcome {
    /// 0 when the document was written, 1 when not, as the save dialog hears it.
    int code = 1;
    /// Why not, for the user.
    std::string message;
    /// What the debug log hears besides: that the converter could not be started. Empty otherwise.
    std::string debug_line;
};

/// Runs `call`, whose stream gives the whole picture, and writes `target` with `contour_document` (enciphered, as
/// contour files keep it). `progress` hears every fifth percent of the rows read, 0 and 100 left out. A raised `stop`
/// kills the converter; nothing is written then, nor on any failure, and a file already at `target` stays.
PsdConversionOutcome ConvertToPsd(const ConverterCall& call, ByteView contour_document,
                                  const std::filesystem::path& target, const std::function<void(int)>& progress = {},
                                  const Interrupter* stop = nullptr);

} // namespace ov::app

namespace ov::app {

/// What the save dialog proposes: for a Photoshop document the picture's name with "_withContour" (unless it ends so
/// already), for a contour file the name alone, each in its folder.
std::string ProposedContourName(const std::string& folder, const std::string& base_name, bool photoshop);
/// The name with ".psd" or ".ovcontour" unless it ends so already, in any letter case.
std::string WithContourExtension(const std::string& name, bool photoshop);

} // namespace ov::app
