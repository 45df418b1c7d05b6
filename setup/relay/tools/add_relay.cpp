// add_relay NAME [HOST]: makes the relay queue of a printer of the data root, as OVSetup's "Add Relay" does.
#include "platform/program.h"
#include "setup/install/printers.h"
#include "setup/relay/relay_printer.h"

#include <fmt/core.h>

#include <strings.h>

int main(int argc, char** argv)
{
    return ov::run_program([&] {
        if (argc < 2 || argc > 3)
            throw ov::ProgramError(2, "Usage: add_relay NAME [HOST]\n");
        const std::string host = argc == 3 ? argv[2] : std::string(ov::kLocalPrinterHost);
        // Without a configuration the list of printers is empty, and the program ends with the
        // error below.
        const ov::Config config = ov::read_config().value_or(ov::Config{});
        // Points into config, which therefore has to outlive the call of AddRelayPrinter.
        const ov::PrinterEntry* found = nullptr;
        // The name must match exactly, the host in any letter case. If several entries match, the
        // last one is taken.
        for (const ov::PrinterEntry& entry : config.printers)
            if (entry.name == argv[1] && ::strcasecmp(entry.host.c_str(), host.c_str()) == 0)
                found = &entry;
        if (!found)
            throw ov::ProgramError(1, fmt::format("Error: no printer {} at {} is installed.\n", argv[1], host));
        ov::setup::AddRelayPrinter(*found, {.timeout = std::chrono::seconds(60)});
        fmt::print("{}\n", ov::setup::relay_queue_name(found->name));
        return 0;
    });
}
