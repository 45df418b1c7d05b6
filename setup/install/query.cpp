#include "setup/install/query.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "setup/install/setup_error.h"

#include <fmt/core.h>

namespace ov::setup {

bool is_gateway_installed(const std::string& gateway)
{
    std::error_code ignored;
    return std::filesystem::exists(GetDriversFolder() / gateway, ignored);
}

PrinterQueryReply query_printer_status(const std::string& printer, const std::string& gateway, Wait wait)
{
    Captured answer;
    try {
        answer = run_captured(
            {.program = GetDriversFolder() / gateway, .arguments = {"-p", printer, "-q"}, .group = Command::OwnGroup},
            {}, wait);
    } catch (const std::system_error& error) {
        throw SetupError(fmt::format("Couldn't contact {}, {}", gateway, error.code().message()));
    }
    if (answer.output.size() < PrinterQueryReply::kSize)
        throw SetupError(fmt::format("Can't query printer driver. It ended with status {}.", answer.exit_code));
    return decode_query_reply(bytes_of(answer.output));
}

} // namespace ov::setup
