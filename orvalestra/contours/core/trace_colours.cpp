/*
 * Builds the display converter for tracing from the pane's picture profile, chain and monitor, and
 * falls back to one without a chain when chain or monitor is absent.
 */
#include "contours/core/trace_colours.h"

namespace ov::app {

std::shared_ptr<const imaging::CBlowBack> TraceConverterFor(const ViewColours& colours, int channels)
{
    if (!colours.plan.chain || !colours.monitor)
        return imaging::MakeDisplayConverter(channels, {});
    auto pipeline = std::make_shared<const imaging::ColourPipeline>(colours.plan.picture, *colours.plan.chain);
    // The chain must take exactly the picture's channels; a mismatch ends in the plain converter
    // too.
    if (pipeline->input_channels() != channels)
        return imaging::MakeDisplayConverter(channels, {});
    return imaging::MakeDisplayConverter(channels, imaging::DisplayChain(std::move(pipeline), *colours.monitor));
}

} // namespace ov::app
