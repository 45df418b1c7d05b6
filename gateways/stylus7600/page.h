// One page, from the raster on standard input to the printer's reset.
#pragma once

#include "gateways/stylus7600/settings.h"
#include "gateways/stylus7600/weave.h"

namespace ov::stylus7600 {

void send_page(gateway::PrintJob& job, const JobSettings& settings);

// The decisions that `send_page` makes, one by one.
gateway::Placement place_on_page(const JobSettings& settings, const GatewayRasterHeader& header);
ink::InkPipeline make_pipeline(const JobSettings& settings, const ink::RasterFormat& raster,
                               const ink::DotLayout& layout);
WeaveGeometry weave_geometry(const JobSettings& settings);
WeaveExtent weave_extent(const JobSettings& settings, const gateway::Placement& image);

} // namespace ov::stylus7600
