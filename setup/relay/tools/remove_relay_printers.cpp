// Deletes the relay queues of the data root, for the uninstaller.
#include "platform/program.h"
#include "setup/relay/relay_printer.h"

#include <fmt/core.h>

int main()
{
    return ov::run_program([] {
        for (const std::string& queue : ov::setup::RemoveRelayPrinters())
            fmt::print("{}\n", queue);
        return 0;
    });
}
