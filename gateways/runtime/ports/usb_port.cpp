// A printer on USB. "USB001" is the first printer device; a name without a number is the maker's first printer.
#include "formats/text.h"
#include "gateways/runtime/ports/port.h"
#include "platform/usb.h"

#include <fmt/core.h>

namespace ov::gateway {
namespace {

// Works on any descriptor it is handed, so the kind is stored instead of fixed; it appears in
// PrintJob's write errors.
class DevicePort final : public Port {
public:
    DevicePort(Fd device, std::string_view kind) : device_(std::move(device)), kind_(kind) {}

    std::string_view kind() const override { return kind_; }
    void write(ByteView bytes) override { write_all(device_.get(), bytes); }
    void close(Wait wait) override
    {
        // The kernel drops a transfer that is still under way when the device is closed.
        if (!wait_writable(device_.get(), wait))
            throw std::system_error(std::make_error_code(std::errc::timed_out));
        device_.close();
    }

private:
    Fd device_;
    std::string kind_;
};

std::optional<UsbPrinter> find_usb_port(std::string_view name, std::string_view maker)
{
    // Without a digit the search gives npos, which substr would answer with an exception; the
    // minimum turns it into an empty rest and so no number. "USB002" leaves "002", which is 2.
    const auto number = leading_number<int>(name.substr(std::min(name.find_first_of("0123456789"), name.size())));
    // A number decides alone, whoever made the printer; the maker counts just for names without
    // one.
    for (const UsbPrinter& printer : list_usb_printers())
        if (number ? printer.port_number == *number : printer.made_by(maker))
            return printer;
    return std::nullopt;
}

[[noreturn]] void fail(int status, std::string_view reason)
{
    throw PortOpenError{status, std::string(reason),
                        fmt::format("Couldn't open usb device(status == 0x{:x}).\n", status)};
}

} // namespace

// Takes over the descriptor, which is closed with the port.
std::unique_ptr<Port> make_device_port(Fd device, std::string_view kind)
{
    return std::make_unique<DevicePort>(std::move(device), kind);
}

std::unique_ptr<Port> open_usb(std::string_view name, const PortRules& rules)
{
    const auto printer = find_usb_port(name, rules.maker);
    if (!printer)
        fail(rules.missing_usb_status, rules.missing_usb_reason);
    try {
        return make_device_port(open_usb_device(*printer), "usb");
    } catch (const std::system_error& error) {
        // The same code appears in two forms: 13 gives "0x8007000d" in the reason and "0xd" in the
        // line that fail() adds. The exception thrown from this handler goes straight to the
        // caller.
        const int status = error.code().value();
        fail(status, fmt::format("Failed looking for device, HRESULT 0x8007{:04x}\n{}\n", status, error.what()));
    }
}

} // namespace ov::gateway
