// The region's colour settings. Each change waits for a preparation that reads them, by the restart protocol, and
// makes the preview anew.
#include "layout/model/region/cv10_region.h"

#include <cmath>

namespace ov::app {

void Cv10Region::RefreshProfilesAndPrepare(const PrinterColour& colour)
{
    const auto change = [this, colour] {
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
    };
    // Whether the converter takes a page to the printer itself depends on the printer's profile.
    if (!RestartPdfRender(change))
        RestartPreview(change);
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
    if (shadow_point == state_.colour.monitorBlkPt)
        return;
    const auto change = [this, shadow_point] { state_.colour.monitorBlkPt = shadow_point; };
    // Whether the converter takes a page to the printer itself depends on the shadow point.
    if (!RestartPdfRender(change))
        RestartPreview(change);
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

void Cv10Region::SetProoferProfile(const CProfileInfo& profile)
{
    // Read by the next preview, which the palette's following change starts.
    tasks_.Wait(RegionTasks::Slot::Preparation);
    state_.colour.prooferProfile = profile;
}

void Cv10Region::CopyCorrectionsFrom(const RegionState& from, bool with_toning)
{
    RestartPreview([this, from_corrections = from.corrections, from_colour = from.colour, with_toning] {
        RegionCorrections& corrections = state_.corrections;
        corrections.corrections = from_corrections.corrections;
        corrections.sharpenOn = from_corrections.sharpenOn;
        corrections.sharpenKernel = from_corrections.sharpenKernel;
        corrections.sharpenAmount = from_corrections.sharpenAmount;
        if (with_toning) {
            corrections.globalToningOn = from_corrections.globalToningOn;
            corrections.toningValues = from_corrections.toningValues;
            corrections.toningBlend = from_corrections.toningBlend;
            // The corrections window's blend is whole.
            if (corrections.globalToningOn)
                corrections.toningBlend = std::trunc(corrections.toningBlend);
            return;
        }
        RegionColour& colour = state_.colour;
        colour.grayAB = from_colour.grayAB;
        colour.grayRangeCount = from_colour.grayRangeCount;
        colour.grayRanges = from_colour.grayRanges;
        colour.contrastOn = from_colour.contrastOn;
        colour.contrast = from_colour.contrast;
    });
}

bool Cv10Region::SetPdfColorSpaces(const PdfColourSpaces& settings)
{
    const bool is_pdf = state_.source.description.sourceKind == 3;
    const auto change = [this, settings] {
        RegionColour& colour = state_.colour;
        colour.pdfIntents = {settings.rgbIntent, settings.cmykIntent, settings.grayIntent, settings.embeddedIntent};
        colour.prooferIntent = settings.prooferIntent;
        colour.applyPdfEmbeddedProfile = settings.applyEmbedded;
        const auto in_use = [](const CProfileInfo& profile) {
            return profile.valid ? std::optional(profile) : std::nullopt;
        };
        colour.pdfRgbProfile = in_use(settings.rgb);
        colour.pdfCmykProfile = in_use(settings.cmyk);
        colour.pdfGrayProfile = in_use(settings.gray);
        colour.prooferProfile = settings.proofer;
    };
    if (!is_pdf) {
        tasks_.Wait(RegionTasks::Slot::Preparation);
        change();
        return false;
    }
    // The page is rendered anew in its new colours. The preview's chains are found by all of their settings, so the
    // new proofer never meets one made through the old.
    return RestartPdfRender(change);
}

} // namespace ov::app
