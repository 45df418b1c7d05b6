// The PPD of a printer's relay queue: the page sizes and resolutions that the printer takes, RGB raster for the
// filter "ovrelay", and the printer's own choices as options, which the filter hands on in the relay header.
#pragma once

#include "setup/relay/relay_settings.h"

namespace ov::setup {

/// The PPD's own name of a relay queue's filter output.
inline constexpr std::string_view kRelayFilterLine =
    "*cupsFilter2: \"application/vnd.cups-raster application/vnd.orvalestra-relay 0 ovrelay\"";

/// `profiles` are the names of the files in the colour folder; those that a PPD cannot quote are left out.
std::string make_relay_ppd(const RelaySettings& settings, const PrinterQueryReply& reply,
                           const std::vector<std::string>& profiles);

/// The files of the colour folder, by name.
std::vector<std::string> colour_profile_names();

} // namespace ov::setup
