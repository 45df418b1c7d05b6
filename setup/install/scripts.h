// The two shell scripts between a queue and the engine: interface.bat runs ovbatch.bat, which runs ovbatch.
#pragma once

#include "formats/spool_folder.h"

namespace ov::setup {

/// Writes ovbatch.bat into the printer's folder. Both throw SetupError.
void make_ov_script(const std::string& printer);
/// Writes interface.bat into the queue folder.
void make_interface_file(const QueueFolder& queue);

} // namespace ov::setup
