// The command line of pdfraster.
#pragma once

#include "platform/program.h"

#include <optional>

namespace ov::pdfraster {

enum class ContourMode {
    Ignore, ///< cut lines are strokes like any other
    Find,   ///< their paths go into the stream
    Hide,   ///< they are not painted
};

struct ProfileOption {
    std::string path;
    int intent = 0;
};

struct UnderlayColour {
    std::string name;
    /// Light tints of this colour get less white.
    bool graded = false;
};

struct UnderlaySettings {
    /// Without any there is no white-underlay plane.
    std::vector<UnderlayColour> colours;
    /// Negative to choke.
    double spread_in = 0;
    /// Which of `colours` is the document's own white ink; otherwise that goes by name.
    std::optional<int> white_ink;
};

/// In fractions of the rendered page.
struct Crop {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
};

struct Settings {
    std::string input;
    /// Empty for standard output.
    std::string output;
    int page = 0;

    /// The pixels along the longer side of a preview; 0 renders at the resolution.
    int preview_size = 2048;
    double dpi = 360;
    int supersampling = 1;
    double x_scale = 1;
    double y_scale = 1;
    Crop crop;
    /// Clockwise.
    int quarter_turns = 0;
    bool smooth = true;

    ProfileOption gray;
    ProfileOption rgb;
    ProfileOption cmyk;
    std::string proofer_profile;
    std::string printer_profile;
    bool use_output_intent = false;
    int output_intent = 0;

    bool alpha = false;
    bool header_only = false;
    bool dump = false;
    ContourMode contours = ContourMode::Ignore;

    bool separate = false;
    std::vector<std::string> separations;
    UnderlaySettings underlay;
    bool send_spots = false;
    bool send_ink_list = false;
    bool send_spot_labs = false;
};

/// Throws the usage text as a ProgramError.
Settings parse_command_line(const Arguments& arguments);

} // namespace ov::pdfraster
