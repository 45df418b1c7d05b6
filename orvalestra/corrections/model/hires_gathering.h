// The corrections window's gathering of a region's picture at full resolution: where its pixels go, and the one
// message a failed gathering gives before the window closes as cancelled.
#pragma once

#include "corrections/core/hires_data_record.h"
#include "import/core/converter_reader.h"

#include <QString>

#include <filesystem>
#include <optional>

namespace ov::app {

/// Makes room for the record's pixels: in memory within `memory_limit` (half of what the system can give, kept by the
/// program's context), else in a work file in `work_folder`, the data root's Tmp folder, which is made when missing.
/// Nothing when there is room; otherwise the message, naming the picture's file.
std::optional<QString> HoldHiResPixels(HiResDataRecord& record, std::optional<std::uint64_t> memory_limit,
                                       const std::filesystem::path& work_folder);

/// The message of a gathering that ended without its pixels, naming the picture's file; nothing for one that is
/// complete or that the user cancelled.
std::optional<QString> GatheringFailure(const HiResDataRecord& record, const HiResOutcome& outcome);

} // namespace ov::app
