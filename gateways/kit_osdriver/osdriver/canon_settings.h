// What the PRO-1000's driver is told: its medium by number and keyword, the resolution and quality codes that the
// medium and quality call for, and its settings record.
#pragma once

#include "gateways/kit_osdriver/osdriver/devmode.h"

namespace ov::osdriver {

struct CanonQuality {
    int resolution = 0;
    std::uint8_t first_code = 0;
    std::uint8_t second_code = 0;
};

/// The medium's number for the job's ink set; 0 for a medium that the ink set cannot print on.
int canon_media_number(const JobSettings& settings);
/// The driver's keyword of a medium number.
std::string_view canon_media_keyword(int media_number);
CanonQuality canon_quality(int media_number, int quality_index);

/// The record as the driver takes it, with `media_types` the queue's names of media types. The paper is the listed one
/// within 3.2 mm of the page, else the page's own size.
DevmodeBlock canon_devmode(const JobSettings& settings, std::span<const DriverPaper> papers,
                           const std::vector<std::string>& media_types);

} // namespace ov::osdriver
