#include "gateways/runtime/ports/port.h"

#include "formats/text.h"

#include <fmt/core.h>

namespace ov::gateway {
namespace {

/// Linux has no FireWire printer driver.
[[noreturn]] void open_firewire()
{
    throw PortOpenError{.reason = "Make sure epson firewire printer drivers are installed\n",
                        .verdict = fmt::format("Couldn't open firewire device(status == 0x{:x}).\n", kUnreachable)};
}

std::unique_ptr<Port> open_kind(PortKind kind, const std::string& name, const PortRules& rules, Wait wait)
{
    switch (kind) {
    case PortKind::FireWire:
        open_firewire();
    case PortKind::Usb:
        return open_usb(name, rules);
    case PortKind::Tcp:
        return connect_to_server(name, rules, wait);
    case PortKind::SystemPrinter:
        break;
    }
    return open_winprinter(name, rules.document_title);
}

} // namespace

PortKind choose_port_kind(std::string_view name, const PortRules& rules, Wait wait)
{
    if (rules.epson_names && starts_with_ignoring_case(name, "ep1394"))
        return PortKind::FireWire;
    if (starts_with_ignoring_case(name, "usb") || (rules.epson_names && starts_with_ignoring_case(name, "epusb")))
        return PortKind::Usb;
    const bool tcp = rules.tcp_names == TcpNames::HostAndPort ? is_tcp_address(name, wait) : is_dotted_address(name);
    return tcp ? PortKind::Tcp : PortKind::SystemPrinter;
}

std::unique_ptr<Port> open_port(const std::string& name, const PortRules& rules, Wait wait)
{
    return open_kind(choose_port_kind(name, rules, wait), name, rules, wait);
}

void check_port(const std::string& name, const PortRules& rules)
{
    // Somebody is waiting for the answer, and a printer that is switched off would take the system two minutes.
    const Wait patience{std::chrono::seconds(20)};
    const PortKind kind = choose_port_kind(name, rules, patience);
    if (kind == PortKind::SystemPrinter)
        check_winprinter(name);
    else
        open_kind(kind, name, rules, patience);
}

} // namespace ov::gateway
