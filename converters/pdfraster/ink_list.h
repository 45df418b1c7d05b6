// The screening that Adobe Illustrator records for each ink of a document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ov::pdfraster {

/// What the list does not tell stays empty or 0.
struct InkRecord {
    std::string name;
    /// "cross", "dot", "ellipse" or "line"; empty for another spot function.
    std::string spot_type;
    double angle = 0;
    double frequency = 0;
    int print = 0;
};

/// `data` is the private data of a page.
std::vector<InkRecord> ParseIllustratorInkList(std::string_view data);

} // namespace ov::pdfraster
