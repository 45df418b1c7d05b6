// The PJL job header, the HP-RTL set-up of a page, and the end of the job.
#pragma once

#include "gateways/legacy/designjet/settings.h"
#include "gateways/runtime/print_job.h"

namespace ov::designjet {

/// Where the image lies, in printer dots from the printable area's corner.
struct PagePlacement {
    int x_dots = 0;
    int y_dots = 0;
    float length_in = 0; ///< what the PJL paper length covers
};

/// Halftone levels, 2 or 3.
int halftone_levels(const JobSettings& settings);

/// The configure-raster-data command with its data.
Bytes configure_raster_data(const JobSettings& settings);

void start_graphics(gateway::PrintJob& job, const JobSettings& settings, const PagePlacement& placement);
/// `cancelled` sends the abort form, without a form feed.
void end_job(gateway::PrintJob& job, bool cancelled);

} // namespace ov::designjet
