// A printer's relay queue: a CUPS queue through which any program prints into the printer's Orvalestra queue.
#pragma once

#include "formats/ov_config.h"
#include "platform/fd.h"
#include "setup/install/setup_error.h"

namespace ov::setup {

/// CUPS takes no "#" in a queue's name, and no printer's name holds "-".
std::string relay_queue_name(const std::string& printer);
/// orvalestra-relay://HOST/PRINTER?root=DATA_ROOT, HOST as the printer's line in ov_config has it.
std::string relay_device_uri(const PrinterEntry& printer);

/// CUPS has no backend of the relay's scheme: Orvalestra was not installed for all users.
class RelayBackendMissing : public SetupError {
public:
    RelayBackendMissing();
};

/// Asks the gateway, writes the relay settings and makes the queue with its PPD. Throws SetupError naming the step
/// that failed; nothing is changed then.
void AddRelayPrinter(const PrinterEntry& printer, Wait wait);

/// For each printer, whether a relay queue names its host and name in this data root.
std::vector<bool> relay_flags(const PrinterTable& printers);

enum class RelayScope { ThisDataRoot, AllDataRoots };
/// Deletes relay queues, going on past failures, which it reports on standard error. Returns the names of the queues
/// that are gone.
std::vector<std::string> RemoveRelayPrinters(RelayScope scope = RelayScope::ThisDataRoot);

} // namespace ov::setup
