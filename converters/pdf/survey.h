// What a page holds besides its picture: spot colours and lines for the cutter.
#pragma once

#include "converters/pdf/colour_settings.h"
#include "converters/pdf/document.h"
#include "formats/converter_stream.h"

namespace ov::pdf {

struct SpotColour {
    std::string name;
    /// Of the full tint.
    Lab lab;
};

struct PageSurvey {
    /// In the order of their first use. The process inks, "All" and "None" are not among them.
    std::vector<SpotColour> spots;
    /// In fractions of the turned page, from its left and top edges.
    CutPathBlock cut_paths;
};

/// `quarter_turns` is clockwise. `colours` gives the meaning of the device colours that spots are described in.
PageSurvey survey_page(const Document& document, int page, int quarter_turns, const ColourSettings& colours);

} // namespace ov::pdf
