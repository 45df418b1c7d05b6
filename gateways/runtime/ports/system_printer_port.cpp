// A printer of the system: a CUPS queue that passes the bytes on unchanged. Messages call it a "windows printer".
#include "gateways/runtime/ports/port.h"
#include "platform/cups/queues.h"

#include <fmt/core.h>

#include <optional>

namespace ov::gateway {
namespace {

class SystemPrinterPort final : public Port {
public:
    SystemPrinterPort(const std::string& queue, std::string_view title) : job_(std::in_place, queue, std::string(title))
    {
    }

    std::string_view kind() const override { return "windows"; }
    void write(ByteView bytes) override { job_->write(bytes); }
    void close(Wait) override { job_->finish(); }
    /// The queue prints nothing before it has the whole job, so withdrawing it saves the paper.
    void abandon(Wait) override { job_.reset(); }

private:
    std::optional<RawPrintJob> job_;
};

[[noreturn]] void fail(const std::system_error& error)
{
    const int status = error.code().value();
    throw PortOpenError{status, "", fmt::format("Couldn't open windows printer(status == 0x{:x}).\n", status)};
}

} // namespace

std::unique_ptr<Port> open_winprinter(const std::string& name, std::string_view title)
{
    try {
        return std::make_unique<SystemPrinterPort>(name, title);
    } catch (const std::system_error& error) {
        fail(error);
    }
}

void check_winprinter(const std::string& name)
{
    try {
        check_system_printer(name);
    } catch (const std::system_error& error) {
        fail(error);
    }
}

} // namespace ov::gateway
