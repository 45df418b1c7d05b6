// One page, from the raster to the printer's reset.
#pragma once

#include "gateways/escp/page_commands.h"
#include "gateways/legacy/stylus10000/settings.h"
#include "gateways/legacy/stylus10000/weave.h"
#include "gateways/runtime/strips.h"

namespace ov::stylus10000 {

/// A raster that cannot be printed is refused before `open_port` is called, so that the printer never sees its job.
void send_page(gateway::PrintJob& job, const JobSettings& settings, gateway::RasterInput& input,
               const std::function<void()>& open_port);

// The decisions that `send_page` makes, one by one.
gateway::Placement place_on_page(const JobSettings& settings, const GatewayRasterHeader& header);
ink::InkPipeline make_pipeline(const JobSettings& settings, const ink::RasterFormat& raster,
                               const ink::DotLayout& layout);
HeadGeometry head_of(const Model& model);
escp::Stagger stagger_of(const Model& model, int spacing);
escp::RemoteCommands build_remote_commands(const JobSettings& settings);
escp::PageSetup make_page_setup(const JobSettings& settings, const gateway::Placement& image);

} // namespace ov::stylus10000
