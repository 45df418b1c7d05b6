// A PDF page's pixels come from the converter in the colours that the region's PDF profiles, proofer and output
// intent give them, as the print's do: a change of those renders the page anew before its preview is made.
#include "colour/records/embedded_profile_name.h"
#include "import/core/pdf_raster_request.h"
#include "layout/model/region/cv10_region.h"
#include "layout/records/region/region_turn.h"
#include "printing/model/printer_state.h"

#include <QDebug>

#include <algorithm>
#include <span>

namespace ov::app {
namespace {

QByteArray ByteArrayOf(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

std::optional<PdfProfile> PdfProfileOf(const std::optional<CProfileInfo>& profile, std::int32_t intent)
{
    if (!profile || !profile->valid || profile->path.empty())
        return std::nullopt;
    return PdfProfile{profile->path, intent};
}

/// Pixels of `width` by `height` turned `quarter_turns` counter-clockwise; the size follows the turns.
QByteArray Turned(QByteArray pixels, int& width, int& height, int pixel_bytes, int quarter_turns)
{
    for (int turn = 0; turn < quarter_turns; ++turn) {
        const std::span<const std::byte> from(reinterpret_cast<const std::byte*>(pixels.constData()),
                                              static_cast<std::size_t>(pixels.size()));
        const std::vector<std::byte> to = turn_pixels(from, width, height, pixel_bytes, Turn::CounterClockwise);
        pixels = QByteArray(reinterpret_cast<const char*>(to.data()), static_cast<qsizetype>(to.size()));
        std::swap(width, height);
    }
    return pixels;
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
    struct Snapshot {
        ConverterCall call;
        QStringList colourArguments;
        /// The pixels already stand in these colours.
        bool current = false;
        PdfRasterSettings settings;
        int rotation = 0;
        bool leftRight = false;
        bool topBottom = false;
    };
    auto snapshot = std::make_shared<Snapshot>();
    // A preview of the old pixels is of no use any more.
    preview_cache_.cancel.cancel();
    tasks_.Restart(
        RegionTasks::Slot::Preparation,
        [this, snapshot, change = std::move(change)] {
            if (change)
                change();
            const CImageDescription& description = state_.source.description;
            const PdfRasterSettings settings = PdfRenderSettings();
            CPDFRasterRequest request(description.filePath.toStdString(), description.pageNumber, settings,
                                      PdfRenderColours());
            ConverterCall call = request.MakeCommandLine();
            QStringList colours;
            for (const std::string& argument : PdfColourArguments(call))
                colours << QString::fromStdString(argument);
            const bool current = !description.pdfColourArguments.isEmpty() && colours == description.pdfColourArguments;
            *snapshot = {.call = std::move(call),
                         .colourArguments = std::move(colours),
                         .current = current,
                         .settings = settings,
                         .rotation = state_.placement.rotation,
                         .leftRight = state_.placement.flipLeftRight,
                         .topBottom = state_.placement.flipTopBottom};
        },
        [this, snapshot]() -> RegionTasks::Completion {
            const Snapshot& taken = *snapshot;
            // A page the opening thread rendered in the same colours is only previewed.
            if (taken.current)
                return [this] { PreparePreview(); };
            const PreviewOptions options{
                .limit = taken.settings.preview_bitmap_size, .printer_dpi = taken.settings.printer_dpi, .quiet = true};
            std::string failure;
            const auto log = [&failure](const std::string& line) { failure = line; };
            std::optional<ConvertedPicture> read = ReadPdfPage(taken.call, options, {}, log);
            std::optional<PixelSnapshot> pixels;
            if (read && read->picture.columns > 0 && read->picture.rows > 0) {
                // The region's pixels stand turned and mirrored as the region is.
                ConverterPicture& picture = read->picture;
                PixelSnapshot& turned = pixels.emplace();
                turned.pixel_bytes = picture.channels * picture.bytes_per_sample;
                int width = picture.columns;
                int height = picture.rows;
                turned.pixels = Turned(ByteArrayOf(picture.pixels), width, height, turned.pixel_bytes, taken.rotation);
                if (picture.has_alpha && !picture.alpha.empty()) {
                    int alpha_width = picture.columns;
                    int alpha_height = picture.rows;
                    turned.alpha = Turned(ByteArrayOf(picture.alpha), alpha_width, alpha_height, 1, taken.rotation);
                }
                turned.width = width;
                turned.height = height;
                if (taken.leftRight || taken.topBottom)
                    mirror_snapshot(turned, taken.leftRight ? Mirror::LeftRight : Mirror::TopBottom);
            }
            return
                [this, read = std::move(read), pixels = std::move(pixels), failure, colours = taken.colourArguments] {
                    if (!pixels) {
                        // The page keeps the pixels it has, and its preview is made from them again.
                        if (!failure.empty())
                            qDebug().noquote() << QString::fromStdString(failure);
                        qDebug() << "Error rerendering PDF document.";
                    } else {
                        CImageDescription& description = state_.source.description;
                        const ConverterPicture& picture = read->picture;
                        description.previewColumns = pixels->width;
                        description.previewRows = pixels->height;
                        description.channels = picture.channels;
                        description.bytesPerSample = picture.bytes_per_sample;
                        description.hasAlpha = !pixels->alpha.isEmpty() ? 1 : 0;
                        description.previewPixels = pixels->pixels;
                        description.previewAlpha = pixels->alpha;
                        description.embeddedProfile = ByteArrayOf(picture.profile);
                        description.pdfColourArguments = colours;
                        description.spotNames.clear();
                        for (const std::string& name : picture.spot_names)
                            description.spotNames << QString::fromStdString(name);
                        state_.colour.embeddedProfileName = description.embeddedProfile.isEmpty()
                                                                ? QString()
                                                                : EmbeddedProfileName(description.embeddedProfile);
                        // The palettes show the page's own profile, of the region the user works on alone.
                        if (host_.ActiveRegion() == this)
                            host_.Refresh(*this, RegionChange::SettingsPanel | RegionChange::PropertiesPalette);
                    }
                    PreparePreview();
                };
        });
    return true;
}

} // namespace ov::app
