// Everything that the program's name and its command line decide about one run.
#pragma once

#include "gateways/legacy/designjet/models.h"
#include "gateways/runtime/job_options.h"

namespace ov::designjet {

struct JobSettings {
    /// Ends the program for a name that is no model.
    explicit JobSettings(const Arguments& arguments);

    gateway::JobOptions options;
    const Model& model;

    std::optional<std::string> input_file;  ///< -F, or the first file of -f
    std::optional<std::string> output_file; ///< the second file of -f, which receives the commands instead of a port

    int quality_index = 0; ///< -d, as the medium allows
    Quality quality;
    int ink_set = 0;            ///< within the model's list
    int media_type = 0;         ///< of `-M`
    int media_source = 0;       ///< -t, within the named sources
    int input_resolution = 600; ///< -R; the raster's own resolution wins

    gateway::Inches paper;
    gateway::Inches printable;
    gateway::Margins margins; ///< of the sheet or the roll

    /// The gray ink sets print a three-sample raster as gray and tints.
    bool gray_ink_set() const { return ink_set == 1 || ink_set == 2; }
    /// Printer dots across and down that the printable area holds.
    int max_dots_across() const { return static_cast<int>(quality.resolution * printable.width); }
    int max_dots_down() const { return static_cast<int>(quality.resolution * printable.length); }
};

} // namespace ov::designjet
