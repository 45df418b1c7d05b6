// A PDF page's pixels come from the converter in the colours that the region's PDF profiles, proofer and output
// intent give them, as the print's do: a change of those renders the page anew before its preview is made.
#include "import/core/pdf_raster_request.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/region/region_pdf_task.h"
#include "printing/model/printer_state.h"

#include <algorithm>

namespace ov::app {
namespace {

std::optional<PdfProfile> PdfProfileOf(const std::optional<CProfileInfo>& profile, std::int32_t intent)
{
    if (!profile || !profile->valid || profile->path.empty())
        return std::nullopt;
    return PdfProfile{profile->path, intent};
}

} // namespace

PdfRegionColours Cv10Region::PdfRenderColours() const
{
    const CImageDescription& description = state_.source.description;
    return PdfRenderColours(state_.colour, std::max(description.previewColumns, description.previewRows));
}

PdfRegionColours Cv10Region::PdfRenderColours(const RegionColour& colour, int preview_side)
{
    PdfRegionColours wanted;
    wanted.profiles.rgb = PdfProfileOf(colour.pdfRgbProfile, colour.pdfIntents[0]);
    wanted.profiles.cmyk = PdfProfileOf(colour.pdfCmykProfile, colour.pdfIntents[1]);
    wanted.profiles.gray = PdfProfileOf(colour.pdfGrayProfile, colour.pdfIntents[2]);
    wanted.profiles.proofer = PdfProfileOf(colour.prooferProfile, colour.prooferIntent);
    // A page rendered for a proofer comes in the proofer's profile, which the print takes as the page's own and then
    // leaves its output intent aside.
    wanted.apply_output_intent = colour.applyPdfEmbeddedProfile && !wanted.profiles.proofer;
    wanted.output_intent_intent = colour.pdfIntents[3];
    wanted.preview_side = preview_side;
    return wanted;
}

PdfRasterSettings Cv10Region::PdfRenderSettings() const
{
    const RegionColour& colour = state_.colour;
    PdfRasterSettings settings;
    settings.filters_folder = host_.FiltersFolder();
    settings.preview_bitmap_size = host_.Preferences().PreviewBitmapSize;
    if (const PrinterState* printer = host_.Printer())
        settings.printer_dpi = printer->CurrentDpi();
    // The print takes the page straight to the printer only where no tints of a gray ink set and no shadow point of
    // its own chain are to come, and the preview shows what the print does.
    if (colour.outputProfile.valid && !colour.outputProfile.hasGrayData && colour.monitorBlkPt == 0)
        settings.printer_profile = colour.outputProfile.path;
    return settings;
}

bool Cv10Region::RestartPdfRender(std::function<void()> change)
{
    if (state_.source.description.sourceKind != kPdfPageSourceKind)
        return false;
    auto snapshot = std::make_shared<PdfRenderSnapshot>();
    // A preview of the old pixels is of no use any more.
    preview_cache_.cancel.cancel();
    tasks_.Restart(
        RegionTasks::Slot::Preparation,
        [this, snapshot, change = std::move(change)] {
            if (change)
                change();
            *snapshot = TakePdfRenderSnapshot(state_, PdfRenderSettings(), PdfRenderColours());
        },
        [this, snapshot]() -> RegionTasks::Completion {
            auto product = std::make_shared<const PdfRenderProduct>(RenderPdfPage(*snapshot));
            if (product->current)
                return [this] { PreparePreview(); };
            return [this, product] {
                // The palettes show the page's own profile, of the region the user works on alone.
                if (ApplyPdfRender(*product, state_) && host_.ActiveRegion() == this)
                    host_.Refresh(*this, RegionChange::SettingsPanel | RegionChange::PropertiesPalette);
                // A page that kept its pixels has its preview made from them again.
                PreparePreview();
            };
        });
    return true;
}

} // namespace ov::app
