// The region's colour settings. Each change waits for a preparation that reads them, by the restart protocol, and
// makes the preview anew.
#include "layout/model/region/cv10_region.h"

namespace ov::app {

void Cv10Region::RefreshProfilesAndPrepare(const PrinterColour& colour)
{
    RestartPreview([this, colour] {
        RegionColour& own = state_.colour;
        own.outputProfile = colour.printer;
        // A PDF page was rendered for its own proofer, which stays.
        const bool keeps_proofer =
            state_.flags.has(RegionFlag::SeparationPlane) || state_.source.description.sourceKind == 3;
        if (!keeps_proofer) {
            own.prooferProfile = colour.proofer;
            own.prooferIntent = colour.prooferIntent;
        }
        own.colorizeOn = colour.printer.hasGrayData;
        own.colorizeProfile = colour.colorize;
    });
}

void Cv10Region::SetEmbeddedProfileAction(std::int32_t policy)
{
    if (policy == state_.colour.embeddedProfilePolicy)
        return;
    RestartPreview([this, policy] {
        state_.colour.embeddedProfilePolicy = policy;
        state_.colour.useEmbeddedProfile = policy == 1 && !state_.source.description.embeddedProfile.isEmpty();
    });
}

void Cv10Region::SetRenderingIntent(std::int32_t intent)
{
    RestartPreview([this, intent] { state_.colour.inputIntent = intent; });
}

void Cv10Region::SetShadowPoint(std::uint16_t shadow_point)
{
    RestartPreview([this, shadow_point] { state_.colour.monitorBlkPt = shadow_point; });
}

void Cv10Region::SetAssignedProfile(const CProfileInfo& profile)
{
    RestartPreview([this, profile] { state_.colour.inputProfile = profile; });
}

void Cv10Region::SetOpacity(std::uint8_t opacity)
{
    if (state_.flags.has(RegionFlag::Text))
        return;
    RestartPreview([this, opacity] { state_.source.opacity = opacity; });
}

void Cv10Region::ClearToning()
{
    RestartPreview([this] { state_.corrections.globalToningOn = false; });
}

void Cv10Region::SetSharpening(bool on, std::int32_t kernel, float amount)
{
    RestartPreview([this, on, kernel, amount] {
        state_.corrections.sharpenOn = on;
        state_.corrections.sharpenKernel = kernel;
        state_.corrections.sharpenAmount = amount;
    });
}

void Cv10Region::SetCorrections(const imaging::CCorrectionParams& corrections)
{
    RestartPreview([this, corrections] { state_.corrections.corrections = corrections; });
}

} // namespace ov::app
