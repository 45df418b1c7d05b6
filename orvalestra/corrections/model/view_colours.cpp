/*
 * Works out which colours a corrections view shows, from a region and the window's ViewSettings.
 * AfterViewSettings or SourceViewSettings gives the starting values, ViewState lays them over a
 * copy of the region, and PlanViewColours builds a one-region job from that copy and asks
 * JobColours for its plan. It then replaces the printer chain if the printer profile is left out,
 * and adds the monitor chain and the sharpening. The chain cache is shared with the caller.
 */
#include "corrections/model/view_colours.h"

#include "colour/model/job_colour_record.h"
#include "corrections/records/tints.h"
#include "layout/model/region/region_preview_task.h"

namespace ov::app {

namespace {

jobcolour::ChainCache::MonitorChain MonitorChainOf(jobcolour::ChainCache& chains,
                                                   const std::optional<imaging::Profile>& monitor,
                                                   const std::optional<imaging::ChainSettings>& settings,
                                                   QStringList& messages)
{
    const imaging::Profile srgb = imaging::Profile::standard(imaging::ColourSpace::Rgb);
    if (monitor) {
        try {
            return jobcolour::PreviewMonitorChain(chains, *monitor, settings);
        } catch (const imaging::ImagingError&) {
            messages.push_back(QStringLiteral("Bad monitor profile %1.").arg(QString::fromStdString(monitor->name())));
        }
    }
    // Reached without a monitor profile, which gives no message, or after a bad one. It stands
    // outside the try, so an error from sRGB itself goes to the caller.
    return jobcolour::PreviewMonitorChain(chains, srgb, settings);
}

} // namespace

ViewSettings AfterViewSettings(const RegionState& region)
{
    const RegionColour& colour = region.colour;
    ViewSettings settings;
    settings.corrections = region.corrections;
    settings.grayAB = colour.grayAB;
    settings.grayRangeCount = colour.grayRangeCount;
    settings.grayRanges = colour.grayRanges;
    settings.contrastOn = colour.contrastOn;
    settings.contrast = colour.contrast;
    return settings;
}

ViewSettings SourceViewSettings(const RegionState& region)
{
    ViewSettings settings;
    // A default STints supplies the neutral tints; the corrections stay as ViewSettings constructs
    // them.
    const STints tints;
    settings.grayAB = tints.AB;
    settings.grayRangeCount = tints.RangeCount;
    settings.grayRanges = {tints.HandleLeft, tints.HandleRight};
    settings.contrastOn = region.colour.contrastOn;
    settings.contrast = region.colour.contrast;
    return settings;
}

RegionState ViewState(const RegionState& region, const ViewSettings& settings)
{
    // Works on a copy, so the region itself stays unchanged until the caller decides otherwise.
    // includePrinterProfile has no place in a region and is read by PlanViewColours directly.
    RegionState state = region;
    state.corrections = settings.corrections;
    RegionColour& colour = state.colour;
    colour.grayAB = settings.grayAB;
    colour.grayRangeCount = settings.grayRangeCount;
    colour.grayRanges = settings.grayRanges;
    colour.contrastOn = settings.contrastOn;
    colour.contrast = settings.contrast;
    return state;
}

ViewColours PlanViewColours(const RegionState& region, const ViewSettings& settings, int bytes_per_sample,
                            const std::shared_ptr<jobcolour::ChainCache>& chains,
                            const std::optional<imaging::Profile>& monitor, QStringList& messages)
{
    const RegionState state = ViewState(region, settings);
    const JobRegionRecord record = PreviewRecordOf(state, JobBlock::Image);
    jobcolour::PictureSamples samples = PictureSamplesOf(state.source.description, state.colour.labImage, record);
    // The depth of the picture at hand overrides what the description gave: 1 byte per sample sets
    // the flag, 2 clears it.
    samples.eight_bits = bytes_per_sample == 1;

    JobDescription job;
    job.regions.push_back(record);
    jobcolour::JobColours colours(job, chains);
    ViewColours made;
    made.plan = colours.plan(record, samples);
    if (!settings.includePrinterProfile) {
        // The picture to the monitor: the monitor takes the printer's place, with no proofer between them.
        const imaging::PrintChain& chain = *made.plan.chain;
        imaging::ChainSettings direct{.printer =
                                          monitor.value_or(imaging::Profile::standard(imaging::ColourSpace::Rgb)),
                                      .printer_intent = chain.intent};
        // The shadow point is carried over from the region's plan, as is the intent above, so that
        // leaving out the printer does not change them.
        if (made.plan.settings)
            direct.shadow_point = made.plan.settings->shadow_point;
        made.plan.chain = chains->printer_chain({{chain.space, chain.source, true}, direct});
        // Has to be stored before the monitor chain is made, since that chain is built from the
        // plan's settings.
        made.plan.settings = direct;
    }
    made.monitor = MonitorChainOf(*chains, monitor, made.plan.settings, messages);
    // Left empty when sharpening is off, and ViewTileWork then does not start its delayed pass for
    // sharpened tiles.
    if (settings.corrections.sharpenOn)
        made.sharpening = imaging::Sharpening{settings.corrections.sharpenKernel, settings.corrections.sharpenAmount};
    return made;
}

} // namespace ov::app
