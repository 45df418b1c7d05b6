// The CUPS backend of relay queues. CUPS starts it as root with the job's print data; it becomes the owner of the
// URI's data root and makes each page a job there (see docs/programs/orvalestra-relay.md).
#pragma once

#include "formats/relay_uri.h"
#include "platform/program.h"

#include <sys/types.h>

namespace ov::relay {

/// What CUPS reads of a backend's exit code.
enum class BackendExit { Ok = 0, Failed = 1 };

/// The line that tells CUPS which devices this backend offers when it is run without arguments.
inline constexpr std::string_view kDeviceLine = "direct orvalestra-relay \"Unknown\" \"Orvalestra relay\"\n";

/// Takes the owner and group of the data root, and announces the data root to the children. A process that is not
/// root must be that owner already. Throws RelayError.
void become_data_root_owner(const std::filesystem::path& data_root);

/// Throws RelayError unless the data root's ov_config holds the printer at the URI's host.
void check_printer_installed(const RelayUri& uri);

int run_backend(const Arguments& arguments);

} // namespace ov::relay
