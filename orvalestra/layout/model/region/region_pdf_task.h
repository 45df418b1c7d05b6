// The work of rendering a region's PDF page anew in the colours that its PDF profiles, proofer and output intent give
// it: a snapshot of the converter's call and the region's turn, taken on the GUI thread; the converter's run on the
// snapshot alone, on the pool; and the page's new pixels put into the region's records, back on the GUI thread.
#pragma once

#include "import/core/converter_runs.h"
#include "import/core/pdf_raster_request.h"
#include "layout/records/region/region_records.h"
#include "layout/records/region/region_turn.h"

#include <QStringList>

#include <optional>
#include <string>

namespace ov::app {

struct PdfRenderSnapshot {
    ConverterCall call;
    QStringList colourArguments;
    /// The pixels already stand in these colours.
    bool current = false;
    PdfRasterSettings settings;
    int rotation = 0;
    bool leftRight = false;
    bool topBottom = false;
};

struct PdfRenderProduct {
    /// The page was not rendered: its pixels already stand in the colours asked for.
    bool current = false;
    std::optional<ConvertedPicture> read;
    /// The page's pixels turned and mirrored as the region is; nothing when the converter gave none.
    std::optional<PixelSnapshot> pixels;
    /// The converter's last line when it failed.
    std::string failure;
    QStringList colourArguments;
};

/// The converter's call for the page of `state` with `settings` and `colours`, and what the result is turned by.
PdfRenderSnapshot TakePdfRenderSnapshot(const RegionState& state, const PdfRasterSettings& settings,
                                        const PdfRegionColours& colours);

/// Runs the converter for the snapshot, unless the page's pixels are current; on any thread.
PdfRenderProduct RenderPdfPage(const PdfRenderSnapshot& snapshot);

/// Puts the page's new pixels, profile and spot colours into `state`; false, with the failure written to the debug
/// log, when the converter gave none and the page keeps the pixels it has.
bool ApplyPdfRender(const PdfRenderProduct& product, RegionState& state);

} // namespace ov::app
