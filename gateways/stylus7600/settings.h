// Everything that the program's name and its command line decide about one run.
#pragma once

#include "gateways/stylus7600/models.h"

namespace ov::stylus7600 {

struct JobSettings {
    explicit JobSettings(const Arguments& arguments);

    const Family& family() const { return model.family; }
    /// Whether the gateway weaves the page, or leaves that to the printer.
    bool woven() const;
    /// The margins that the printable area leaves: of the sheet or roll set, borderless or not.
    const MarginSet& margins() const;

    escp::StylusOptions options;
    const Model& model;
    InkChoice inks;

    bool high_speed = false;
    int quality_index = 0; ///< the same for a quality and its high-speed variant
    Quality quality;

    gateway::Inches paper;
    bool borderless = false; ///< asked for, and possible at this width
    gateway::Inches printable;
};

} // namespace ov::stylus7600
