// The job's choices that bear on ink, whichever printer it goes to.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ov::ink {

/// Takes a message, with its own line end, about something that does not stop the print.
using Warn = std::function<void(std::string_view)>;

struct InkOptions {
    int limit_percent = 100;              ///< -l
    bool linear = false;                  ///< -L: 16-bit rasters of inks bypass the ink curves
    std::filesystem::path profile;        ///< -P, as a full path; one without usable ink data is ignored
    std::filesystem::path gray_profile;   ///< -N, likewise
    std::filesystem::path printer_folder; ///< holds the ink curve file and the calibration files
    Warn warn = [](std::string_view) {};
};

/// Names the pair of calibration files, C_<medium>_<quality> and O_<medium>_<quality>.
struct CalibrationName {
    int medium = 0;
    std::string quality;
    bool expected = true; ///< whether a missing file is worth a warning
    /// Whether a chart of every third level serves as well as the full one. Some printers know only the full chart.
    bool short_chart = true;
};

} // namespace ov::ink
