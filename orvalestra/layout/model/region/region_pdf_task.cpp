/*
 * Decides by the converter's colour arguments whether a PDF page must be rendered again, renders
 * it, and stores the outcome. The arguments travel from the snapshot through the product into the
 * description, where the next snapshot compares against them. Only the snapshot and the final step
 * touch the region's state, so the converter's run needs no access to it. A product marked current
 * has no pixels, and ApplyPdfRender would report it as a failure, so that mark has to be looked at
 * first.
 */
#include "layout/model/region/region_pdf_task.h"

#include "colour/records/embedded_profile_name.h"

#include <QDebug>

#include <span>

namespace ov::app {
namespace {

// Copies the bytes, so the result doesn't depend on the converter's buffer staying alive.
QByteArray ByteArrayOf(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

/// Pixels of `width` by `height` turned `quarter_turns` counter-clockwise; the size follows the turns.
QByteArray Turned(QByteArray pixels, int& width, int& height, int pixel_bytes, int quarter_turns)
{
    // Width and height are swapped after each pass because the next one reads pixels already
    // turned: 400 by 300 goes to 300 by 400, then back to 400 by 300. A count of zero returns the
    // pixels as given.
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

PdfRenderSnapshot TakePdfRenderSnapshot(const RegionState& state, const PdfRasterSettings& settings,
                                        const PdfRegionColours& colours)
{
    const CImageDescription& description = state.source.description;
    CPDFRasterRequest request(description.filePath.toStdString(), description.pageNumber, settings, colours);
    ConverterCall call = request.MakeCommandLine();
    QStringList arguments;
    for (const std::string& argument : PdfColourArguments(call))
        arguments << QString::fromStdString(argument);
    // An empty stored list means that the colours of the present pixels are unknown, so the page
    // is rendered even if the new list is empty too.
    const bool current = !description.pdfColourArguments.isEmpty() && arguments == description.pdfColourArguments;
    // The call is moved only now, after its colour arguments have been read from it.
    return {.call = std::move(call),
            .colourArguments = std::move(arguments),
            .current = current,
            .settings = settings,
            .rotation = state.placement.rotation,
            .leftRight = state.placement.flipLeftRight,
            .topBottom = state.placement.flipTopBottom};
}

PdfRenderProduct RenderPdfPage(const PdfRenderSnapshot& taken)
{
    // A page the opening thread rendered in the same colours is only previewed.
    if (taken.current)
        return {.current = true};
    PdfRenderProduct product{.colourArguments = taken.colourArguments};
    const PreviewOptions options{
        .limit = taken.settings.preview_bitmap_size, .printer_dpi = taken.settings.printer_dpi, .quiet = true};
    // Each line replaces the one before. A line may remain after a successful run too, which is
    // why ApplyPdfRender reads it only when there are no pixels.
    const auto log = [&product](const std::string& line) { product.failure = line; };
    product.read = ReadPdfPage(taken.call, options, {}, log);
    // A picture without columns or rows leaves the pixels unset, which ApplyPdfRender treats like
    // a failed run.
    if (product.read && product.read->picture.columns > 0 && product.read->picture.rows > 0) {
        // The region's pixels stand turned and mirrored as the region is.
        ConverterPicture& picture = product.read->picture;
        PixelSnapshot& turned = product.pixels.emplace();
        turned.pixel_bytes = picture.channels * picture.bytes_per_sample;
        int width = picture.columns;
        int height = picture.rows;
        // Turned changes width and height in place. The alpha plane below therefore starts again
        // from the picture's own columns and rows, with one byte to a pixel.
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
    return product;
}

bool ApplyPdfRender(const PdfRenderProduct& product, RegionState& state)
{
    // Tested before anything is written, so a failure leaves the state whole.
    if (!product.pixels) {
        if (!product.failure.empty())
            qDebug().noquote() << QString::fromStdString(product.failure);
        qDebug() << "Error rerendering PDF document.";
        return false;
    }
    CImageDescription& description = state.source.description;
    // The picture is sure to be there, since RenderPdfPage sets pixels only after a successful
    // read.
    const ConverterPicture& picture = product.read->picture;
    const PixelSnapshot& pixels = *product.pixels;
    // The size comes from the turned pixels, not from the converter's picture, whose columns and
    // rows are those before the turn.
    description.previewColumns = pixels.width;
    description.previewRows = pixels.height;
    description.channels = picture.channels;
    description.bytesPerSample = picture.bytes_per_sample;
    description.hasAlpha = !pixels.alpha.isEmpty() ? 1 : 0;
    description.previewPixels = pixels.pixels;
    description.previewAlpha = pixels.alpha;
    description.embeddedProfile = ByteArrayOf(picture.profile);
    description.pdfColourArguments = product.colourArguments;
    // Emptied first, or the names would pile up with each rendering.
    description.spotNames.clear();
    for (const std::string& name : picture.spot_names)
        description.spotNames << QString::fromStdString(name);
    state.colour.embeddedProfileName =
        description.embeddedProfile.isEmpty() ? QString() : EmbeddedProfileName(description.embeddedProfile);
    return true;
}

} // namespace ov::app
