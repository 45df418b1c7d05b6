#include "discovery/discovery.h"

#include "discovery/snmp.h"
#include "formats/text.h"
#include "platform/settings.h"
#include "platform/udp.h"
#include "platform/usb.h"

#include <fmt/core.h>
#include <set>

namespace ov::discovery {
namespace {

using Clock = std::chrono::steady_clock;

struct Answer {
    std::string address;
    DiscoveredPrinter printer;
};

/// The interface through which the questions leave; loopback needs none.
unsigned FindAdapter(const std::string& target)
{
    if (target.starts_with("127.") || target == "::1")
        return 0;
    const std::vector<AdapterAddress> usable = usable_adapter_addresses(target);
    if (usable.empty())
        throw std::system_error(std::make_error_code(std::errc::network_down), "Cannot enumerate adapter");
    return usable.front().interface_index;
}

/// One question, and its answers for as long as they are waited for.
class Question {
public:
    Question(UdpSocket socket, const Bytes& request, Wait wait, std::FILE* messages)
        : socket_(std::move(socket)), left_(wait), messages_(messages)
    {
        socket_.send(request);
    }

    /// Only the time spent in here counts, so answers that arrive while the caller is busy are not lost.
    std::optional<Answer> next_answer()
    {
        const Clock::time_point deadline = Clock::now() + left_.timeout;
        while (left_.timeout > Duration::zero()) {
            const std::optional<Datagram> datagram = socket_.receive(left_);
            left_.timeout = std::chrono::floor<Duration>(deadline - Clock::now());
            if (!datagram)
                break;
            if (DiscoveredPrinter printer; ParseSnmpResponse(datagram->content, printer, messages_))
                return Answer{datagram->sender, std::move(printer)};
            fmt::print(messages_, "Response data :NG\n");
        }
        return std::nullopt;
    }

private:
    UdpSocket socket_;
    Wait left_;
    std::FILE* messages_;
};

class Search {
public:
    Search(const DiscoverySettings& settings, const Interrupter* cancel)
        : settings_(settings), cancel_(cancel), interface_(FindAdapter(settings.broadcast_address))
    {
    }

    /// Each printer of the model is examined as soon as it answers, so the search ends with the first that suits.
    std::string SnmpBroadcastQuery(const std::string& model, Duration limit) const
    {
        Question question = ask(settings_.broadcast_address, SnmpObject::ModelName, limit);
        std::set<std::string> examined;
        while (const std::optional<Answer> answer = question.next_answer())
            if (answer->printer.model == model && examined.insert(answer->address).second &&
                SnmpUnicastQuery(answer->address))
                return answer->address;
        return {};
    }

private:
    bool SnmpUnicastQuery(const std::string& address) const
    {
        Question question = ask(address, SnmpObject::DeviceId, settings_.direct_question);
        while (const std::optional<Answer> answer = question.next_answer())
            if (answer->address == address && answer->printer.has_chmp && answer->printer.has_ivec)
                return true;
        return false;
    }

    Question ask(const std::string& address, SnmpObject object, Duration limit) const
    {
        return {UdpSocket({address, settings_.port}, interface_),
                snmp_get_request(object, settings_.community),
                {limit, cancel_},
                settings_.messages};
    }

    const DiscoverySettings& settings_;
    const Interrupter* cancel_;
    unsigned interface_;
};

/// The text after "MDL:" up to the next ";".
std::string_view usb_model_of(const UsbPrinter& printer)
{
    const std::string_view id = printer.device_id;
    const std::size_t start = id.find("MDL:");
    if (start == std::string_view::npos)
        return {};
    const std::string_view rest = id.substr(start + 4);
    return rest.substr(0, rest.find(';'));
}

} // namespace

DiscoverySettings stored_discovery_settings(std::FILE* messages)
{
    constexpr std::string_view kSection = "Discovery";
    DiscoverySettings settings;
    settings.messages = messages;
    try {
        const IniFile file = machine_settings();
        settings.community = file.get(kSection, "Community").value_or(settings.community);
        settings.broadcast_address = file.get(kSection, "BroadcastAddress").value_or(settings.broadcast_address);
        const std::optional<unsigned> port = parse_number<unsigned>(file.get(kSection, "Port").value_or(""));
        if (port && *port <= UINT16_MAX)
            settings.port = static_cast<std::uint16_t>(*port);
    } catch (const std::system_error& error) {
        fmt::print(messages, "{}\n", error.what());
    }
    return settings;
}

std::string DiscoverNetworkPrinter(const std::string& model, const DiscoverySettings& settings,
                                   const Interrupter* cancel)
{
    try {
        const Search search(settings, cancel);
        for (const Duration pass : {settings.first_pass, settings.second_pass})
            if (std::string address = search.SnmpBroadcastQuery(model, pass); !address.empty())
                return address;
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::operation_canceled)
            fmt::print(settings.messages, "{}\n", error.what());
    }
    return {};
}

std::string FindCanonUsbPort(std::string_view model)
{
    std::string first;
    for (const UsbPrinter& printer : list_usb_printers()) {
        if (!printer.made_by("Canon"))
            continue;
        if (!model.empty() && usb_model_of(printer) == model)
            return printer.port_name();
        if (first.empty())
            first = printer.port_name();
    }
    return first;
}

} // namespace ov::discovery
