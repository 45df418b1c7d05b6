// The way to a printer. Each kind of port is one file of this folder.
#pragma once

#include "platform/fd.h"

#include <memory>

namespace ov::gateway {

/// Failures are std::system_error. A port that is destroyed while open is dropped without ceremony.
class Port {
public:
    virtual ~Port() = default;

    /// What messages call this kind of port.
    virtual std::string_view kind() const = 0;
    /// Waits for as long as the printer takes: it may be out of paper.
    virtual void write(ByteView bytes) = 0;
    /// Returns once the printer has everything.
    virtual void close(Wait wait) = 0;
    /// Ends a cancelled job.
    virtual void abandon(Wait wait) { close(wait); }
};

/// The status word for a printer that does not answer.
inline constexpr int kUnreachable = 15;

struct PortOpenError {
    int status = kUnreachable;
    /// Printed whenever the port fails to open; may be empty.
    std::string reason;
    /// Printed after it when the failure ends a job; may be empty.
    std::string verdict;
};

/// Which port names stand for a printer on the network.
enum class TcpNames {
    HostAndPort,   ///< a host that resolves, "/", and a port number or service name
    DottedDefault, ///< a dotted IPv4 address, with "/" and a port or service, else port 9100
    DottedOnly,    ///< a dotted IPv4 address; the job goes to port 9100 whatever port follows it
};

/// The port of the printers that take their jobs on a raw socket.
inline constexpr std::uint16_t kRawPrintPort = 9100;

/// What differs between the families of gateways.
struct PortRules {
    /// Whose printer a USB port name without a number stands for.
    std::string_view maker;
    /// Whether the names "ep1394..." (FireWire) and "epusb..." are known.
    bool epson_names = false;
    int missing_usb_status = kUnreachable;
    std::string_view missing_usb_reason = "Make sure epson usb printer drivers are installed\n";
    TcpNames tcp_names = TcpNames::HostAndPort;
    /// The job's name on a system printer's queue.
    std::string_view document_title = "Sample";
};

enum class PortKind { FireWire, Usb, Tcp, SystemPrinter };

PortKind choose_port_kind(std::string_view name, const PortRules& rules, Wait wait = {});
/// A host that resolves, "/", and a port number or service name.
bool is_tcp_address(std::string_view name, Wait wait = {});
/// A dotted IPv4 address, alone or before "/"; nothing is looked up.
bool is_dotted_address(std::string_view name);

// These throw PortOpenError.
std::unique_ptr<Port> open_port(const std::string& name, const PortRules& rules, Wait wait = {});
/// Whether the port opens, without starting a job.
void check_port(const std::string& name, const PortRules& rules);

std::unique_ptr<Port> connect_to_server(std::string_view name, Wait wait);
/// The same for a port name that the rules count as a network printer.
std::unique_ptr<Port> connect_to_server(std::string_view name, const PortRules& rules, Wait wait);
std::unique_ptr<Port> open_usb(std::string_view name, const PortRules& rules);
std::unique_ptr<Port> open_winprinter(const std::string& name, std::string_view title = "Sample");
void check_winprinter(const std::string& name);

/// A port that writes to an open device or file.
std::unique_ptr<Port> make_device_port(Fd device, std::string_view kind);

} // namespace ov::gateway
