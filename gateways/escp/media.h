// What a Stylus printer is told about its paper.
#pragma once

#include <string_view>

namespace ov::escp {

struct MediaSettings {
    int paper_setting = 0; ///< the feed calibration, which also names the medium's calibration files
    int value_a = 51;
    int value_b = 0;
    int value_c = 0;
    bool negative_setting = false;

    bool operator==(const MediaSettings&) const = default;
};

enum class Finish { Plain, Matte, Glossy };

struct Medium {
    std::string_view name;
    MediaSettings settings;
    Finish finish;
};

/// One of the media whose settings are known, in any letter case; null for any other name.
const Medium* find_medium(std::string_view name);

} // namespace ov::escp
