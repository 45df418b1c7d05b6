// The print step's share of a cut: the cut data block that the engine appends to a job description whose page is to
// be cut, after printing it or, in blind mode, instead of printing it.
#pragma once

#include "formats/job_text.h"
#include "ovbatch/engine/page/page.h"
#include "ovbatch/engine/page/registration.h"

namespace ov::engine {

/// What the layout program's cut block asks for.
struct CutSettings {
    int type = 0;
    float spread_in = 0;
    float radius_in = 0;
    float hanger_size_in = 0;
    float hanger_spacing_in = 0;
    /// Cut without printing and without marks.
    bool blind = false;
};

/// Nothing when the job is not to be cut. Throws ProgramError for a line that does not parse.
std::optional<CutSettings> read_cut_settings(const JobText& text);

/// One entry per copy of every picture, numbered from the lowest picture up, in inches from the cut origin.
/// `registration` is nothing in blind mode.
std::string cut_data_block(const JobDescription& job, const Page& page, const CutSettings& settings,
                           const Registration& origin, bool with_marks);

/// The description with `block` in place of any cut data block it had.
std::string with_cut_data(const JobText& text, std::string_view block);

} // namespace ov::engine
