/*
 * Prepares what the canvas shows of a region, as its colours would look printed and seen on the
 * screen. TakePreviewSnapshot gathers the inputs, MakePreview does the colour work on them without
 * the region, and ApplyPreview puts the outcome into the pictures and the cache. Text and shape
 * fills send only their colours through the colour plan and are then drawn with the results;
 * pictures send their pixels. Background, border and generated fill each get a plan from their own
 * record. The cache carries the sharpened picture of one run into the next snapshot.
 */
#include "layout/model/region/region_preview_task.h"

#include "colour/model/job_colour_record.h"
#include "layout/model/painting/split_pieces.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/region/region_text.h"

#include <algorithm>
#include <utility>

namespace ov::app {
namespace {

using imaging::ColourSpace;

/// The description's bytes, shared with the tasks as they are: a reference to the same storage, which the pixels'
/// next change leaves to them rather than changing. A copy here would hold every picture's pixels twice, and the
/// unturned ones a third time after a turn.
jobcolour::SharedSamples SharedBytes(const QByteArray& pixels)
{
    // The new array shares its storage by reference count, and constData doesn't detach it. The
    // view points into that storage, not at the owner object, so it stays valid when the owner is
    // moved into the result.
    auto owner = std::make_shared<const QByteArray>(pixels);
    const ByteView view(reinterpret_cast<const std::uint8_t*>(owner->constData()),
                        static_cast<std::size_t>(owner->size()));
    return {std::move(owner), view};
}

ColourSpace SpaceOf(const CImageDescription& description, bool lab)
{
    // Asked first, because a Lab picture has three channels and would otherwise pass for RGB.
    if (lab)
        return ColourSpace::Lab;
    switch (description.channels) {
    case 1:
        return ColourSpace::Gray;
    case 4:
        return ColourSpace::Cmyk;
    default:
        return ColourSpace::Rgb;
    }
}

/// The engine's failures are whole lines that begin with "Error: ".
QString MessageOf(const std::exception& error)
{
    // The prefix is seven characters long, so "Error: Bad file" becomes "Bad file"; text without
    // it is only trimmed.
    QString text = QString::fromStdString(error.what()).trimmed();
    if (text.startsWith(QLatin1String("Error: ")))
        text = text.mid(7);
    return text;
}

/// The chain from the plan's printer values to the screen. A display profile that gives none gives way to sRGB, with
/// the message that names it.
jobcolour::ChainCache::MonitorChain ScreenChainOf(jobcolour::ChainCache& chains,
                                                  const std::optional<imaging::Profile>& monitor,
                                                  const jobcolour::ColourPlan& plan, QStringList& messages)
{
    const imaging::Profile srgb = imaging::Profile::standard(ColourSpace::Rgb);
    if (!monitor)
        return jobcolour::PreviewMonitorChain(chains, srgb, plan.settings);
    // Only the display profile's failure is caught. If the sRGB chain fails as well, the exception
    // goes on to the caller, which turns it into a message.
    try {
        return jobcolour::PreviewMonitorChain(chains, *monitor, plan.settings);
    } catch (const imaging::ImagingError&) {
        messages.push_back(QStringLiteral("Bad monitor profile %1.").arg(QString::fromStdString(monitor->name())));
        return jobcolour::PreviewMonitorChain(chains, srgb, plan.settings);
    }
}

QImage ImageOf(const jobcolour::PreviewImage& image)
{
    // The image borrows the pixels instead of copying them. A shared pointer on the heap keeps the
    // vector alive, and QImage calls the cleanup function to delete it when the last image on this
    // data goes. The const pointer makes the buffer read-only for QImage, so painting into the
    // image would first make a copy and leave the shared pixels alone.
    auto* owner = new std::shared_ptr<std::vector<std::uint32_t>>(image.pixels);
    return QImage(
        reinterpret_cast<const uchar*>(image.pixels->data()), image.width, image.height, image.width * 4,
        QImage::Format_ARGB32_Premultiplied,
        [](void* held) { delete static_cast<std::shared_ptr<std::vector<std::uint32_t>>*>(held); }, owner);
}

/// The request for a background or border picture, when the region has one with pixels.
std::optional<PreviewSidePicture> SidePictureOf(const RegionState& state, const CImageDescription& description,
                                                JobBlock block, std::uint8_t opacity)
{
    // A picture without pixels or size, or with samples of other than one or two bytes, is left
    // out; the region's preview is made without it.
    if (description.previewPixels.isEmpty() || description.previewColumns <= 0 || description.previewRows <= 0 ||
        (description.bytesPerSample != 1 && description.bytesPerSample != 2))
        return std::nullopt;
    PreviewSidePicture side;
    side.request.source = {
        {description.previewColumns, description.previewRows, description.channels, description.bytesPerSample},
        SharedBytes(description.previewPixels),
        description.hasAlpha && !description.previewAlpha.isEmpty() ? SharedBytes(description.previewAlpha) : nullptr};
    side.request.opacity = opacity;
    // A gallery wrap is the picture itself, mirrored outwards, which the job prints in the picture's own block.
    const bool wrap = block == JobBlock::Background &&
                      state.framing.background.type == static_cast<std::int32_t>(BackgroundType::GalleryWrap);
    // The record has to be made before the samples, since PictureSamplesOf reads from it whether
    // the embedded profile applies.
    side.record = PreviewRecordOf(state, wrap ? JobBlock::Image : block);
    // ... sharpened with it, as its block is.
    if (wrap && state.corrections.sharpenOn)
        side.request.sharpening = imaging::Sharpening{state.corrections.sharpenKernel, state.corrections.sharpenAmount};
    // The Lab mark belongs to the region's own picture, so it counts only for a wrap, which is
    // made of that picture.
    const bool lab = wrap && state.colour.labImage;
    side.samples = PictureSamplesOf(description, lab, side.record);
    return side;
}

/// A picture of the region besides its own through its own block's plan and the monitor chain, whose chains the
/// outcome keeps; nothing when it fails, with the message, or is abandoned.
std::optional<QImage> ProofPicture(PreviewSidePicture& picture, const std::shared_ptr<jobcolour::ChainCache>& chains,
                                   const std::optional<imaging::Profile>& monitor_profile,
                                   const jobcolour::CancelToken& cancel, PreviewProduct& outcome)
{
    // Spares the building of a plan and its chains when the work has been abandoned before this
    // picture's turn.
    if (cancel.cancelled())
        return std::nullopt;
    std::optional<QImage> made;
    try {
        // The job holds this one record alone, so the plan rests on the picture's own block and
        // not on the region's other pictures.
        JobDescription job;
        job.regions.push_back(picture.record);
        jobcolour::JobColours colours(job, chains);
        jobcolour::ColourPlan plan = colours.plan(picture.record, picture.samples);
        jobcolour::ChainCache::MonitorChain monitor = ScreenChainOf(*chains, monitor_profile, plan, outcome.messages);
        picture.request.plan = plan;
        picture.request.monitor = monitor;
        if (std::optional<jobcolour::PreviewResult> result = jobcolour::BuildPreviewImage(picture.request, cancel))
            made = ImageOf(result->image);
        // The plan and chain are moved out only after the build, which works on the request's
        // copies. They are kept even if no image came back, but not if an exception was thrown on
        // the way.
        outcome.otherPlans.push_back(std::move(plan));
        outcome.otherMonitors.push_back(std::move(monitor));
    } catch (const std::exception& error) {
        outcome.messages.push_back(MessageOf(error));
    }
    return made;
}

PreviewDrawing DrawingOf(const RegionState& state)
{
    // Text goes before any background. A frame or solid fill counts as a shape only on a boundary
    // or template background; on other regions it is proofed along with the picture, as the
    // snapshot's fill.
    if (state.flags.has(RegionFlag::Text))
        return PreviewDrawing::Text;
    const std::int32_t type = state.framing.background.type;
    const bool fill = type == static_cast<std::int32_t>(BackgroundType::Frame) ||
                      type == static_cast<std::int32_t>(BackgroundType::Solid);
    if (fill && (state.flags.has(RegionFlag::Boundary) || state.flags.has(RegionFlag::TemplateBackground)))
        return PreviewDrawing::Shape;
    return PreviewDrawing::None;
}

/// A drawing's colours as one row of sRGB pixels, to go through a block's plan like a picture's. An invalid colour
/// enters as black.
PreviewSidePicture ColoursPicture(const RegionState& state, JobBlock block, const std::vector<QColor>& colours)
{
    // Each colour becomes one pixel of three bytes, in the order given: three text colours make an
    // image of 3 by 1 with nine bytes. An invalid colour still takes up its pixel, so that
    // ProofedColours can match pixels to colours by position.
    PreviewSidePicture picture;
    auto pixels = std::make_shared<Bytes>();
    for (const QColor& colour : colours) {
        const QColor entered = colour.isValid() ? colour : QColor(Qt::black);
        pixels->insert(pixels->end(),
                       {static_cast<std::uint8_t>(entered.red()), static_cast<std::uint8_t>(entered.green()),
                        static_cast<std::uint8_t>(entered.blue())});
    }
    picture.request.source = {{static_cast<int>(colours.size()), 1, 3, 1}, std::move(pixels), nullptr};
    picture.record = PreviewRecordOf(state, block);
    picture.samples = {.origin = jobcolour::PictureSamples::Drawn, .space = ColourSpace::Rgb, .eight_bits = true};
    return picture;
}

/// The colours as the screen shows them printed, each keeping its alpha; an invalid one leaves opaque. The colours
/// themselves when there is no proof of them.
std::vector<QColor> ProofedColours(const std::vector<QColor>& colours, const std::optional<QImage>& proof)
{
    std::vector<QColor> shown;
    // A proof of another size couldn't be matched by position, so it counts as none. The result
    // has as many colours as were given in either case, which callers rely on when they index it.
    const bool proofed = proof && proof->width() == static_cast<int>(colours.size()) && proof->height() == 1;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const QColor& was = colours[i];
        if (!proofed) {
            shown.push_back(was);
            continue;
        }
        // The row went in without alpha, so alpha is taken from the original colour: one of alpha
        // 128 returns with 128.
        const QRgb pixel = proof->pixel(static_cast<int>(i), 0);
        shown.emplace_back(qRed(pixel), qGreen(pixel), qBlue(pixel), was.isValid() ? was.alpha() : 255);
    }
    return shown;
}

/// Where the canvas draws the text's first copy, as its painting stretches and turns the drawing: `shown` being the
/// region's units to the screen's pixels. Every copy has that copy's size, or within a thousandth of an inch of it.
void TextPlace(const RegionPlacement& pl, const QTransform& shown, PreviewSnapshot& taken)
{
    // The target size stays unset for cropped text, so MakePreview makes its SVG but no ready
    // pixels.
    if (pl.cropped)
        return;
    // Sizes are turned from inches into thousandths: a natural width of 1.5 inches at scale 2
    // gives 3000.
    const std::vector<QRectF> copies =
        CopyRects(pl.steps, pl.repeats, pl.tileMode,
                  QSizeF(pl.scaleX * pl.naturalWidth * 1000, pl.scaleY * pl.naturalHeight * 1000), pl.spacingX * 1000,
                  pl.spacingY * 1000);
    if (copies.empty())
        return;
    const QSizeF target = copies.front().toRect().size();
    // The second remainder brings negative turns into 0 to 3, as C++ keeps the sign: -1 becomes 3,
    // and -5 also becomes 3.
    const int turns = ((pl.rotation % 4) + 4) % 4;
    // The copy's rectangle is measured after the turn, the drawing before it. A copy of 3000 by
    // 1000 at one quarter turn therefore needs a drawing of 1000 by 3000.
    taken.textInto = turns % 2 == 0 ? target : target.transposed();
    // Qt's positive angles run clockwise where y points down, so the minus sign turns
    // counter-clockwise. The left factor is applied first: the drawing is turned, then scaled to
    // the screen.
    taken.textToScreen = QTransform().rotate(-90.0 * turns) * shown;
}

} // namespace

// The profile's bytes go along for a PDF page in any case, and for other pictures only if the
// record applies embedded profiles; otherwise they are left empty. The record must be that of the
// block the picture is printed in.
jobcolour::PictureSamples PictureSamplesOf(const CImageDescription& description, bool lab,
                                           const JobRegionRecord& record)
{
    const bool is_pdf = description.sourceKind == 3;
    const bool carried = is_pdf || record.profiles.apply_embedded.value_or(false);
    return {.origin = is_pdf ? jobcolour::PictureSamples::PdfPage : jobcolour::PictureSamples::File,
            .space = SpaceOf(description, lab),
            .eight_bits = description.bytesPerSample == 1,
            .profile =
                carried ? Bytes(description.embeddedProfile.begin(), description.embeddedProfile.end()) : Bytes()};
}

// Reads the state without changing it and shares the pixel storage rather than copying it.
// Drawings are tried first because they need no pixels; a region that is neither a drawing nor has
// a picture with pixels gives nothing, whatever background or border it has.
std::optional<PreviewSnapshot> TakePreviewSnapshot(const RegionState& state, RegionPreviewCache& kept,
                                                   std::optional<imaging::Profile> monitor, QSizeF cropped_size,
                                                   const std::optional<QTransform>& shown)
{
    if (const PreviewDrawing kind = DrawingOf(state); kind != PreviewDrawing::None) {
        PreviewSnapshot taken;
        taken.drawingKind = kind;
        taken.monitor = std::move(monitor);
        if (kind == PreviewDrawing::Text) {
            taken.text = state.source.textSettings;
            // The order is a contract with MakePreview, which reads the proofed colours back by
            // index: 0 text, 1 background, 2 shadow.
            taken.drawingColours = {taken.text.textColour, taken.text.backgroundColour, taken.text.shadowColour};
            if (shown)
                TextPlace(state.placement, *shown, taken);
        } else {
            taken.shapeFill = state.framing.background;
            // Thousandths of an inch, the unit in which ColourFillSvg is later given the size.
            taken.shapeSize = {cropped_size.width() * 1000.0, cropped_size.height() * 1000.0};
            // Fill first, matte second, as ApplyPreview reads them back.
            taken.drawingColours = {taken.shapeFill.colour, taken.shapeFill.matteColour};
        }
        taken.drawing = ColoursPicture(state, JobBlock::Image, taken.drawingColours);
        return taken;
    }
    const CImageDescription& description = state.source.description;
    if (description.previewPixels.isEmpty() || description.previewColumns <= 0 || description.previewRows <= 0)
        return std::nullopt;
    PreviewSnapshot taken;
    jobcolour::PreviewRequest& request = taken.request;
    request.source = {
        {description.previewColumns, description.previewRows, description.channels, description.bytesPerSample},
        SharedBytes(description.previewPixels),
        description.hasAlpha && !description.previewAlpha.isEmpty() ? SharedBytes(description.previewAlpha) : nullptr};
    if (state.corrections.sharpenOn)
        request.sharpening = imaging::Sharpening{state.corrections.sharpenKernel, state.corrections.sharpenAmount};
    request.opacity = state.source.opacity;
    // Offers the sharpened pixels of the last applied preview to the next build.
    request.sharpened = kept.sharpened;
    taken.record = PreviewRecordOf(state, JobBlock::Image);
    taken.samples = PictureSamplesOf(description, state.colour.labImage, taken.record);
    taken.monitor = std::move(monitor);
    const CBackgroundSettings& background = state.framing.background;
    const bool wrap = background.type == static_cast<std::int32_t>(BackgroundType::GalleryWrap);
    // A wrap is part of the picture and so takes the region's opacity. An image background has an
    // alpha of its own, clamped so that the narrowing can't wrap: 300 becomes 255.
    if (state.flags.has(RegionFlag::Background) &&
        (wrap || background.type == static_cast<std::int32_t>(BackgroundType::Image)))
        taken.background = SidePictureOf(state, state.framing.description, JobBlock::Background,
                                         wrap ? state.source.opacity
                                              : static_cast<std::uint8_t>(std::clamp(background.alpha, 0, 255)));
    if (state.flags.has(RegionFlag::Background) && !state.framing.generatedPicture.isEmpty() &&
        (background.type == static_cast<std::int32_t>(BackgroundType::Frame) ||
         background.type == static_cast<std::int32_t>(BackgroundType::Solid))) {
        // Drawn in sRGB: its colours go through the background's plan like a picture's pixels.
        PreviewSidePicture& fill = taken.fill.emplace();
        auto pixels = std::make_shared<Bytes>();
        // Pixel 0 is the fill and pixel 1 the matte; MakePreview reads them back from the same
        // places.
        for (const QColor& colour : {background.colour, background.matteColour})
            pixels->insert(pixels->end(),
                           {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                            static_cast<std::uint8_t>(colour.blue())});
        fill.request.source = {{2, 1, 3, 1}, std::move(pixels), nullptr};
        fill.record = PreviewRecordOf(state, JobBlock::Background);
        fill.samples = {.origin = jobcolour::PictureSamples::Drawn, .space = ColourSpace::Rgb, .eight_bits = true};
        taken.fillSettings = background;
        taken.fillSize = {state.framing.description.widthInches * 1000.0,
                          state.framing.description.heightInches * 1000.0};
    }
    // The border goes in fully opaque, whatever the region's opacity.
    if (state.flags.has(RegionFlag::Border) && state.border)
        taken.border = SidePictureOf(state, state.border->description, JobBlock::Border, 255);
    return taken;
}

// Writes the plans and monitor chains into the snapshot's requests, hence the non-const reference.
// Failures become messages in the product instead of exceptions: a drawing then keeps its
// unproofed colours, and a picture's result stays empty while its side pictures are still made.
PreviewProduct MakePreview(PreviewSnapshot& taken, const std::shared_ptr<jobcolour::ChainCache>& chains,
                           const jobcolour::CancelToken& cancel)
{
    PreviewProduct outcome;
    if (taken.drawing) {
        const std::optional<QImage> proof = ProofPicture(*taken.drawing, chains, taken.monitor, cancel, outcome);
        // Checked before any drawing, since text layout may be slow. The product returned is a
        // fresh one, so messages and chains gathered so far are dropped.
        if (cancel.cancelled())
            return {.abandoned = true};
        outcome.drawingKind = taken.drawingKind;
        outcome.drawingShown = ProofedColours(taken.drawingColours, proof);
        outcome.text = taken.text;
        outcome.shapeFill = taken.shapeFill;
        outcome.shapeSize = taken.shapeSize;
        if (taken.drawingKind == PreviewDrawing::Text) {
            // Drawn here rather than at the paint: the many lines of a long text take longer to lay out than the GUI
            // thread may spend on a frame.
            const std::vector<QColor>& colours = outcome.drawingShown;
            CTextSettings proofed = taken.text;
            proofed.textColour = colours[0];
            proofed.backgroundColour = colours[1];
            proofed.shadowColour = colours[2];
            // The text is rendered twice: in its own colours for textPrinted, and in the proofed
            // ones for the screen.
            outcome.textPrinted = render_text_picture(taken.text);
            outcome.textSvg = render_text_picture(proofed);
            const QSizeF extent = text_picture_size(proofed);
            // Pixels are made only if a target size is known, and an empty extent is ruled out
            // because it is divided by. The scale stretches the drawing to the first copy: an
            // extent of 500 by 250 into 1000 by 250 gives factors 2 and 1, and the turn and screen
            // scale follow.
            if (taken.textInto && !extent.isEmpty() && !cancel.cancelled())
                outcome.textPicture =
                    draw_text_picture(proofed, QTransform::fromScale(taken.textInto->width() / extent.width(),
                                                                     taken.textInto->height() / extent.height()) *
                                                   taken.textToScreen);
            // Moved last, as the size and the picture above are still worked out from it.
            outcome.textShown = std::move(proofed);
        }
        return outcome;
    }
    try {
        JobDescription job;
        job.regions.push_back(taken.record);
        jobcolour::JobColours colours(job, chains);
        outcome.plan = colours.plan(taken.record, taken.samples);
        outcome.monitor = ScreenChainOf(*chains, taken.monitor, outcome.plan, outcome.messages);
        // The request gets copies, because the product's own plan and chain go on to the cache in
        // ApplyPreview.
        taken.request.plan = outcome.plan;
        taken.request.monitor = outcome.monitor;
        outcome.result = jobcolour::BuildPreviewImage(taken.request, cancel);
    } catch (const std::exception& error) {
        outcome.messages.push_back(MessageOf(error));
    }
    // Each of the other pictures through its own block's plan, as the job prints it.
    const auto side = [&](std::optional<PreviewSidePicture>& picture, std::optional<QImage>& into) {
        if (picture)
            into = ProofPicture(*picture, chains, taken.monitor, cancel, outcome);
    };
    // Run one after another, as each call appends to the same lists of plans, chains and messages.
    // A picture that is missing or fails adds no plan, so a place in those lists doesn't tell
    // which picture it belongs to.
    side(taken.background, outcome.background);
    side(taken.border, outcome.border);
    side(taken.fill, outcome.fill);
    // Both pixels must be there before pixel 1 is read. Without a proof, fillColours stays unset
    // and ApplyPreview leaves the background's artwork as it was.
    if (outcome.fill && outcome.fill->width() == 2) {
        CBackgroundSettings proofed = taken.fillSettings;
        const auto screen = [&](int x, const QColor& was) {
            const QRgb shown = outcome.fill->pixel(x, 0);
            return QColor(qRed(shown), qGreen(shown), qBlue(shown), was.alpha());
        };
        proofed.colour = screen(0, proofed.colour);
        proofed.matteColour = screen(1, proofed.matteColour);
        outcome.fillColours = proofed;
    }
    outcome.fillSize = taken.fillSize;
    return outcome;
}

// Takes the present pictures by value and returns them with the new ones put in, so parts that the
// product lacks keep what they showed. The product is emptied on the way and can't be applied
// twice.
std::optional<RegionPictures> ApplyPreview(PreviewProduct& product, RegionPictures shown, const RegionState& state,
                                           RegionPreviewCache& kept)
{
    if (product.drawingKind != PreviewDrawing::None) {
        // Replaces the chains of the previous drawing. The cache's plan, monitor chain and
        // sharpened pixels belong to the picture route and stay untouched here.
        kept.otherPlans = std::exchange(product.otherPlans, {});
        kept.otherMonitors = std::exchange(product.otherMonitors, {});
        const std::vector<QColor>& colours = product.drawingShown;
        if (product.drawingKind == PreviewDrawing::Text) {
            shown.textSvg = std::exchange(product.textSvg, {});
            shown.textPicture = std::exchange(product.textPicture, {});
            shown.textShown = std::exchange(product.textShown, {});
        } else {
            // Drawn here, on the thread that knows the screen's resolution.
            CBackgroundSettings proofed = product.shapeFill;
            // Index 0 is the fill and 1 the matte, in the order in which TakePreviewSnapshot
            // listed them.
            proofed.colour = colours[0];
            proofed.matteColour = colours[1];
            shown.shapeSvg = ColourFillSvg(proofed, product.shapeSize.width(), product.shapeSize.height());
        }
        return shown;
    }
    // The task's result stays with its future; the chains must not stay with it.
    const PreviewProduct applied = std::exchange(product, {});
    // Without the main picture nothing is applied, even if background or border succeeded, and the
    // cache keeps the last good run.
    if (!applied.result)
        return std::nullopt;
    // Replaced together, so that the plans, chains and sharpened pixels in the cache come from the
    // same run.
    kept.plan = applied.plan;
    kept.monitor = applied.monitor;
    kept.otherPlans = applied.otherPlans;
    kept.otherMonitors = applied.otherMonitors;
    kept.sharpened = applied.result->sharpened;
    // The image holds its own share of the pixel vector, so the pixels outlive the local product.
    shown.preview = ImageOf(applied.result->image);
    // The flags are asked of the state given now, not of the snapshot: a background or border that
    // the region has lost since then isn't brought back.
    if (applied.background && state.flags.has(RegionFlag::Background))
        shown.background = *applied.background;
    if (applied.border && state.flags.has(RegionFlag::Border))
        shown.border = *applied.border;
    // Drawn here, on the thread that knows the screen's resolution.
    if (applied.fillColours && state.flags.has(RegionFlag::Background))
        shown.backgroundSvg = ColourFillSvg(*applied.fillColours, applied.fillSize.width(), applied.fillSize.height());
    return shown;
}

} // namespace ov::app
