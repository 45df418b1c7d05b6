// The settings of a printer's relay queue, kept in "relay/PRINTER.ini" of the data root under [OV_Printer]: what
// its gateway offers, and where the system keeps its things. The queue's PPD is made from them.
#pragma once

#include "setup/relay/relay_capabilities.h"

#include <filesystem>

namespace ov::setup {

struct RelaySettings {
    std::uint32_t printer_type = 0;
    /// Lists that are empty are not written, and keep what an earlier set-up wrote.
    std::vector<std::uint32_t> resolutions;
    std::vector<std::string> ink_sets;
    std::vector<std::string> qualities;
    std::vector<std::string> paper_sources;
    /// Sheet, roll, borderless sheet and borderless roll, each left, right, top and bottom; at most 16. Nothing
    /// when no description has margins; empty when one has none.
    std::optional<std::vector<float>> margins_in;
    std::optional<std::vector<WidthRange>> pads;
    std::filesystem::path path_to_spool;
    std::filesystem::path path_to_color;
    std::filesystem::path path_to_app;
    std::filesystem::path save_jobs_in_folder;
    std::string host;
    std::string name;
    std::vector<std::string> media;
};

inline constexpr std::size_t kRelayMargins = 16;
/// The margins of a description whose page sizes come without any.
inline constexpr float kDefaultRelayMargin_in = 0.1f;

/// Each list from the first of its sources that the description has (ExportRelayPrinterCapabilities's order).
RelaySettings relay_settings_of(const RelayCapabilities& capabilities, const std::string& printer,
                                const std::string& host, bool served_here);

std::filesystem::path relay_settings_path(const std::string& printer);
/// Replaces the file whole; the values that are not written keep theirs. Throws SetupError.
void write_relay_settings(const RelaySettings& settings);

} // namespace ov::setup
