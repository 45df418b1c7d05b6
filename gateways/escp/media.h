// What a Stylus printer is told about its paper.
#pragma once

#include <optional>
#include <string_view>

namespace ov::escp {

struct MediaSettings {
    int paper_setting = 0; ///< the feed calibration, which also names the medium's calibration files
    int value_a = 51;
    int value_b = 0;
    int value_c = 0; ///< the paper's thickness, 1 to 3 where the printer is told of it
    bool negative_setting = false;
    /// What the printer's feed adjustment is set to, where it differs from the paper setting.
    std::optional<int> feed_adjustment = {};

    int feed() const { return feed_adjustment.value_or(paper_setting); }

    bool operator==(const MediaSettings&) const = default;
};

/// The coating, which chooses how the printer lays the ink down.
enum class Finish { Plain, Matte, FineArt, Glossy };

struct Medium {
    std::string_view name;
    MediaSettings settings;
    Finish finish;
};

/// One of the media whose settings are known, in any letter case; null for any other name.
const Medium* find_medium(std::string_view name);

} // namespace ov::escp
