// remove_relay_printers [--all]: deletes the relay queues of the data root, or with --all those of every data root,
// for the uninstaller.
#include "platform/program.h"
#include "setup/relay/relay_printer.h"

#include <fmt/core.h>

int main(int argc, char** argv)
{
    return ov::run_program([&] {
        const ov::Arguments arguments(argv, argv + argc);
        if (arguments.size() > 2 || (arguments.size() == 2 && arguments[1] != "--all"))
            throw ov::ProgramError(2, "Usage: remove_relay_printers [--all]\n");
        using ov::setup::RelayScope;
        for (const std::string& queue : ov::setup::RemoveRelayPrinters(
                 arguments.size() == 2 ? RelayScope::AllDataRoots : RelayScope::ThisDataRoot))
            fmt::print("{}\n", queue);
        return 0;
    });
}
