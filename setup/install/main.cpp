// install_printer: prepares the data root and installs a printer as OVSetup does, but starts no listener and leaves the
// user's desktop alone. For tests, benchmarks and scripts/run.

#include "platform/program.h"
#include "setup/install/data_root.h"
#include "setup/install/printers.h"

int main(int argc, char** argv)
{
    using namespace ov::setup;
    return ov::run_program([&] {
        if (argc != 1 && argc != 4 && argc != 5)
            throw ov::ProgramError(2, "usage: install_printer [NAME GATEWAY DEVICE [REMOTE_HOST]]\n");
        PrepareDataRoot();
        ov::get_conf();
        if (argc > 1) {
            AddPrinterRequest request{.gateway = argv[2], .served_here = argc == 4, .name = argv[1], .device = argv[3]};
            if (!request.served_here)
                request.host = argv[4];
            add_printer(request, Listener::LeaveAlone);
        }
        return 0;
    });
}
