// Everything that the program's name, its build and its command line decide about one run.
#pragma once

#include "gateways/escp/stylus_options.h"
#include "gateways/legacy/stylus10000/models.h"

namespace ov::stylus10000 {

struct JobSettings {
    JobSettings(const Arguments& arguments, Build build);

    Build build;
    escp::StylusOptions options;
    const Model& model;
    InkSet ink_set;

    bool high_speed = false;
    int quality_index = 0; ///< the same for a quality and its high-speed variant
    Quality quality;
    int position_unit = 0;

    gateway::Inches paper;
    gateway::Inches printable;

    bool older() const { return build == Build::Older; }
    int dots_per_pixel() const { return quality.resolution.x / escp::kWorkingResolution; }
    int rows_per_pixel() const { return quality.resolution.y / escp::kWorkingResolution; }
    ink::Stylus10000Inks inks() const;
};

} // namespace ov::stylus10000
