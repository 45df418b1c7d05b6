// Finding a Canon printer by itself, on the local network or on USB.
#pragma once

#include "platform/fd.h"

#include <cstdio>

namespace ov::discovery {

struct DiscoverySettings {
    /// The printers' read community.
    std::string community = "public";
    /// Numeric. On IPv6, printers listen to the multicast address FF02::151.
    std::string broadcast_address = "255.255.255.255";
    std::uint16_t port = 161;

    Duration first_pass = std::chrono::seconds(10);
    /// Catches a printer that missed the first question.
    Duration second_pass = std::chrono::seconds(2);
    Duration direct_question = std::chrono::seconds(2);
    /// Where what goes wrong is told: never standard output, which carries a gateway's answers.
    std::FILE* messages = stderr;
};

/// The defaults, changed by Community, BroadcastAddress and Port in the section [Discovery] of the machine's settings.
DiscoverySettings stored_discovery_settings(std::FILE* messages = stderr);

/// The address of the first printer that answers to exactly this model name and speaks the job protocol and the
/// command language that the gateway needs. Empty when there is none, the search fails or `cancel` is raised.
/// What went wrong goes to the settings' messages.
std::string DiscoverNetworkPrinter(const std::string& model, const DiscoverySettings& settings,
                                   const Interrupter* cancel = nullptr);

/// The port of the first Canon printer on USB whose device ID names `model`, else of the first Canon printer, such as
/// "USB001"; empty when there is none.
std::string FindCanonUsbPort(std::string_view model = {});

} // namespace ov::discovery
