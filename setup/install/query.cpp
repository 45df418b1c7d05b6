#include "setup/install/query.h"

#include "formats/gateway_query.h"
#include "platform/paths.h"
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
    try {
        return query_gateway(GetDriversFolder() / gateway, type_query_arguments(printer), wait);
    } catch (const GatewayQueryError& error) {
        if (error.kind == GatewayQueryError::NotStarted)
            throw SetupError(fmt::format("Couldn't contact {}, {}", gateway, error.error.message()));
        throw SetupError(fmt::format("Can't query printer driver. It ended with status {}.", error.exit_code));
    }
}

} // namespace ov::setup
