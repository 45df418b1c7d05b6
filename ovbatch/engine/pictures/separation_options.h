// The converter options that deliver one plane of a separated page.
#pragma once

#include "ovbatch/engine/pictures/converter.h"

namespace ov::engine {

struct SeparationOptions {
    std::vector<std::string> options;
    Decoding::Plane plane;
};

/// All planes of the group are asked for, as an ink that is not named would be mixed into the process colours.
/// Throws ProgramError for an addendum with anything else in it than the options of separations.
SeparationOptions separation_options(const JobSeparation& plane);

/// Words between blanks. Double quotes keep blanks in a word, and a backslash escapes a quote or a backslash.
std::vector<std::string> split_addendum(std::string_view text);

} // namespace ov::engine
