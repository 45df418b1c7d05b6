// The region's preview: a snapshot of its samples and colour records on the GUI thread, the pixel work on the pool,
// and the result applied back on the GUI thread.
#include "colour/model/job_colour_record.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/region/region_text.h"

#include "platform/program.h"

#include <QMetaObject>

namespace ov::app {
namespace {

using imaging::ColourSpace;

/// The description's bytes, shared with the tasks: copied once for each new set of pixels.
std::shared_ptr<const Bytes> SharedBytes(const QByteArray& pixels, QByteArray& from, std::shared_ptr<const Bytes>& kept)
{
    if (!kept || from.constData() != pixels.constData() || from.size() != pixels.size()) {
        kept = std::make_shared<const Bytes>(pixels.begin(), pixels.end());
        from = pixels;
    }
    return kept;
}

ColourSpace SpaceOf(const CImageDescription& description, bool lab)
{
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

jobcolour::PictureSamples SamplesOf(const CImageDescription& description, bool lab, const JobRegionRecord& record)
{
    const bool is_pdf = description.sourceKind == 3;
    const bool carried = is_pdf || record.profiles.apply_embedded.value_or(false);
    return {.origin = is_pdf ? jobcolour::PictureSamples::PdfPage : jobcolour::PictureSamples::File,
            .space = SpaceOf(description, lab),
            .eight_bits = description.bytesPerSample == 1,
            .profile =
                carried ? Bytes(description.embeddedProfile.begin(), description.embeddedProfile.end()) : Bytes()};
}

/// The engine's failures are whole lines that begin with "Error: ".
QString MessageOf(const std::exception& error)
{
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
    try {
        return jobcolour::PreviewMonitorChain(chains, *monitor, plan.settings);
    } catch (const imaging::ImagingError&) {
        messages.push_back(QStringLiteral("Bad monitor profile %1.").arg(QString::fromStdString(monitor->name())));
        return jobcolour::PreviewMonitorChain(chains, srgb, plan.settings);
    }
}

QImage ImageOf(const jobcolour::PreviewImage& image)
{
    auto* owner = new std::shared_ptr<std::vector<std::uint32_t>>(image.pixels);
    return QImage(
        reinterpret_cast<const uchar*>(image.pixels->data()), image.width, image.height, image.width * 4,
        QImage::Format_ARGB32_Premultiplied,
        [](void* held) { delete static_cast<std::shared_ptr<std::vector<std::uint32_t>>*>(held); }, owner);
}

struct PreviewOutcome {
    std::optional<jobcolour::PreviewResult> result;
    jobcolour::ColourPlan plan;
    jobcolour::ChainCache::MonitorChain monitor;
    /// The background's and the border's pictures, each through its own block's plan; null for none.
    std::optional<QImage> background;
    std::optional<QImage> border;
    /// A frame's or solid fill's two colours as the screen shows them printed.
    std::optional<QImage> fill;
    std::vector<jobcolour::ColourPlan> otherPlans;
    std::vector<jobcolour::ChainCache::MonitorChain> otherMonitors;
    QStringList messages;
};

/// A picture of the region besides its own, as the snapshot holds it.
struct SidePicture {
    jobcolour::PreviewRequest request;
    JobRegionRecord record;
    jobcolour::PictureSamples samples;
};

/// The request for a background or border picture, when the region has one with pixels.
std::optional<SidePicture> SidePictureOf(const RegionState& state, const CImageDescription& description, JobBlock block,
                                         std::uint8_t opacity, QByteArray& from, std::shared_ptr<const Bytes>& kept,
                                         QByteArray& alpha_from, std::shared_ptr<const Bytes>& alpha_kept)
{
    if (description.previewPixels.isEmpty() || description.previewColumns <= 0 || description.previewRows <= 0 ||
        (description.bytesPerSample != 1 && description.bytesPerSample != 2))
        return std::nullopt;
    SidePicture side;
    side.request.source = {
        {description.previewColumns, description.previewRows, description.channels, description.bytesPerSample},
        SharedBytes(description.previewPixels, from, kept),
        description.hasAlpha && !description.previewAlpha.isEmpty()
            ? SharedBytes(description.previewAlpha, alpha_from, alpha_kept)
            : nullptr};
    side.request.opacity = opacity;
    // A gallery wrap is the picture itself, mirrored outwards, which the job prints in the picture's own block.
    const bool wrap = block == JobBlock::Background &&
                      state.framing.background.type == static_cast<std::int32_t>(BackgroundType::GalleryWrap);
    side.record = PreviewRecordOf(state, wrap ? JobBlock::Image : block);
    // ... sharpened with it, as its block is.
    if (wrap && state.corrections.sharpenOn)
        side.request.sharpening = imaging::Sharpening{state.corrections.sharpenKernel, state.corrections.sharpenAmount};
    const bool lab = wrap && state.colour.labImage;
    side.samples = SamplesOf(description, lab, side.record);
    return side;
}

/// A picture of the region besides its own through its own block's plan and the monitor chain, whose chains the
/// outcome keeps; nothing when it fails, with the message, or is abandoned.
std::optional<QImage> ProofPicture(SidePicture& picture, const std::shared_ptr<jobcolour::ChainCache>& chains,
                                   const std::optional<imaging::Profile>& monitor_profile,
                                   const jobcolour::CancelToken& cancel, PreviewOutcome& outcome)
{
    if (cancel.cancelled())
        return std::nullopt;
    std::optional<QImage> made;
    try {
        JobDescription job;
        job.regions.push_back(picture.record);
        jobcolour::JobColours colours(job, chains);
        jobcolour::ColourPlan plan = colours.plan(picture.record, picture.samples);
        jobcolour::ChainCache::MonitorChain monitor = ScreenChainOf(*chains, monitor_profile, plan, outcome.messages);
        picture.request.plan = plan;
        picture.request.monitor = monitor;
        if (std::optional<jobcolour::PreviewResult> result = jobcolour::BuildPreviewImage(picture.request, cancel))
            made = ImageOf(result->image);
        outcome.otherPlans.push_back(std::move(plan));
        outcome.otherMonitors.push_back(std::move(monitor));
    } catch (const std::exception& error) {
        outcome.messages.push_back(MessageOf(error));
    }
    return made;
}

/// What the program draws for a region in place of a picture: a text, or the frame or solid fill of a boundary or of a
/// template background that is no picture.
enum class Drawing { None, Text, Shape };

Drawing DrawingOf(const RegionState& state)
{
    if (state.flags.has(RegionFlag::Text))
        return Drawing::Text;
    const std::int32_t type = state.framing.background.type;
    const bool fill = type == static_cast<std::int32_t>(BackgroundType::Frame) ||
                      type == static_cast<std::int32_t>(BackgroundType::Solid);
    if (fill && (state.flags.has(RegionFlag::Boundary) || state.flags.has(RegionFlag::TemplateBackground)))
        return Drawing::Shape;
    return Drawing::None;
}

/// A drawing's colours as one row of sRGB pixels, to go through a block's plan like a picture's. An invalid colour
/// enters as black.
SidePicture ColoursPicture(const RegionState& state, JobBlock block, const std::vector<QColor>& colours)
{
    SidePicture picture;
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
    const bool proofed = proof && proof->width() == static_cast<int>(colours.size()) && proof->height() == 1;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const QColor& was = colours[i];
        if (!proofed) {
            shown.push_back(was);
            continue;
        }
        const QRgb pixel = proof->pixel(static_cast<int>(i), 0);
        shown.emplace_back(qRed(pixel), qGreen(pixel), qBlue(pixel), was.isValid() ? was.alpha() : 255);
    }
    return shown;
}

} // namespace

void Cv10Region::PreparePreview()
{
    RestartPreview({});
}

void Cv10Region::RestartPreview(std::function<void()> change)
{
    if (state_.flags.has(RegionFlag::SeparationPlane)) {
        tasks_.Wait(RegionTasks::Slot::Preparation);
        if (change)
            change();
        RegionPictures shown = pictures_;
        shown.preview = state_.separation.preview.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        SetPictures(std::move(shown));
        return;
    }
    RegionPreviewCache& cache = preview_cache_;
    // The running preview stops between bands. This one's token is installed only once it starts, so that a preview
    // which a completion starts meanwhile cannot stop it.
    cache.cancel.cancel();
    const jobcolour::CancelToken cancel;
    std::shared_ptr<jobcolour::ChainCache> chains = host_.ColourChains();
    if (!chains) {
        if (!cache.ownChains)
            cache.ownChains = std::make_shared<jobcolour::ChainCache>();
        chains = cache.ownChains;
    }

    struct Snapshot {
        jobcolour::PreviewRequest request;
        JobRegionRecord record;
        jobcolour::PictureSamples samples;
        std::optional<imaging::Profile> monitor;
        std::optional<SidePicture> background;
        std::optional<SidePicture> border;
        std::optional<SidePicture> fill;
        CBackgroundSettings fillSettings;
        QSizeF fillSize;
        /// A text's or shape's colours, through the region's own plan, in place of a picture.
        Drawing drawingKind = Drawing::None;
        std::optional<SidePicture> drawing;
        std::vector<QColor> drawingColours;
        CTextSettings text;
        CBackgroundSettings shapeFill;
        QSizeF shapeSize;
    };
    auto snapshot = std::make_shared<std::optional<Snapshot>>();
    // Taken once the running task (a turn, say) is applied, so that the preview starts from its result.
    const auto take = [this, snapshot, cancel, change = std::move(change)] {
        preview_cache_.cancel.cancel();
        preview_cache_.cancel = cancel;
        if (change)
            change();
        if (const Drawing kind = DrawingOf(state_); kind != Drawing::None) {
            Snapshot& taken = snapshot->emplace();
            taken.drawingKind = kind;
            taken.monitor = host_.MonitorProfile();
            if (kind == Drawing::Text) {
                taken.text = state_.source.textSettings;
                taken.drawingColours = {taken.text.textColour, taken.text.backgroundColour, taken.text.shadowColour};
            } else {
                taken.shapeFill = state_.framing.background;
                taken.shapeSize = {CroppedWidth() * 1000.0, CroppedHeight() * 1000.0};
                taken.drawingColours = {taken.shapeFill.colour, taken.shapeFill.matteColour};
            }
            taken.drawing = ColoursPicture(state_, JobBlock::Image, taken.drawingColours);
            return;
        }
        const CImageDescription& description = state_.source.description;
        if (description.previewPixels.isEmpty() || description.previewColumns <= 0 || description.previewRows <= 0)
            return;
        RegionPreviewCache& kept = preview_cache_;
        Snapshot& taken = snapshot->emplace();
        jobcolour::PreviewRequest& request = taken.request;
        request.source = {
            {description.previewColumns, description.previewRows, description.channels, description.bytesPerSample},
            SharedBytes(description.previewPixels, kept.samplesFrom, kept.samples),
            description.hasAlpha && !description.previewAlpha.isEmpty()
                ? SharedBytes(description.previewAlpha, kept.alphaFrom, kept.alpha)
                : nullptr};
        if (state_.corrections.sharpenOn)
            request.sharpening =
                imaging::Sharpening{state_.corrections.sharpenKernel, state_.corrections.sharpenAmount};
        request.opacity = state_.source.opacity;
        request.sharpened = kept.sharpened;
        taken.record = PreviewRecordOf(state_, JobBlock::Image);
        taken.samples = SamplesOf(description, state_.colour.labImage, taken.record);
        taken.monitor = host_.MonitorProfile();
        const CBackgroundSettings& background = state_.framing.background;
        const bool wrap = background.type == static_cast<std::int32_t>(BackgroundType::GalleryWrap);
        if (state_.flags.has(RegionFlag::Background) &&
            (wrap || background.type == static_cast<std::int32_t>(BackgroundType::Image)))
            taken.background = SidePictureOf(
                state_, state_.framing.description, JobBlock::Background,
                wrap ? state_.source.opacity : static_cast<std::uint8_t>(std::clamp(background.alpha, 0, 255)),
                kept.backgroundFrom, kept.background, kept.backgroundAlphaFrom, kept.backgroundAlpha);
        if (state_.flags.has(RegionFlag::Background) && !state_.framing.generatedPicture.isEmpty() &&
            (background.type == static_cast<std::int32_t>(BackgroundType::Frame) ||
             background.type == static_cast<std::int32_t>(BackgroundType::Solid))) {
            // Drawn in sRGB: its colours go through the background's plan like a picture's pixels.
            SidePicture& fill = taken.fill.emplace();
            auto pixels = std::make_shared<Bytes>();
            for (const QColor& colour : {background.colour, background.matteColour})
                pixels->insert(pixels->end(),
                               {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                                static_cast<std::uint8_t>(colour.blue())});
            fill.request.source = {{2, 1, 3, 1}, std::move(pixels), nullptr};
            fill.record = PreviewRecordOf(state_, JobBlock::Background);
            fill.samples = {.origin = jobcolour::PictureSamples::Drawn, .space = ColourSpace::Rgb, .eight_bits = true};
            taken.fillSettings = background;
            taken.fillSize = {state_.framing.description.widthInches * 1000.0,
                              state_.framing.description.heightInches * 1000.0};
        }
        if (state_.flags.has(RegionFlag::Border) && state_.border)
            taken.border = SidePictureOf(state_, state_.border->description, JobBlock::Border, 255, kept.borderFrom,
                                         kept.border, kept.borderAlphaFrom, kept.borderAlpha);
    };

    tasks_.Restart(RegionTasks::Slot::Preparation, take, [this, snapshot, chains, cancel]() -> RegionTasks::Completion {
        if (!*snapshot)
            return [] {};
        Snapshot& taken = **snapshot;
        auto outcome = std::make_shared<PreviewOutcome>();
        if (taken.drawing) {
            const std::optional<QImage> proof = ProofPicture(*taken.drawing, chains, taken.monitor, cancel, *outcome);
            if (cancel.cancelled())
                return [] {};
            std::vector<QColor> shown = ProofedColours(taken.drawingColours, proof);
            return [this, outcome, kind = taken.drawingKind, shown = std::move(shown), text = taken.text,
                    fill = taken.shapeFill, size = taken.shapeSize] {
                ShowMessages(outcome->messages);
                RegionPreviewCache& kept = preview_cache_;
                kept.otherPlans = std::exchange(outcome->otherPlans, {});
                kept.otherMonitors = std::exchange(outcome->otherMonitors, {});
                // Drawn here, on the thread that knows the screen's fonts and resolution.
                RegionPictures pictures = pictures_;
                if (kind == Drawing::Text) {
                    CTextSettings proofed = text;
                    proofed.textColour = shown[0];
                    proofed.backgroundColour = shown[1];
                    proofed.shadowColour = shown[2];
                    pictures.textSvg = render_text_picture(proofed);
                } else {
                    CBackgroundSettings proofed = fill;
                    proofed.colour = shown[0];
                    proofed.matteColour = shown[1];
                    pictures.shapeSvg = ColourFillSvg(proofed, size.width(), size.height());
                }
                SetPictures(std::move(pictures));
            };
        }
        try {
            JobDescription job;
            job.regions.push_back(taken.record);
            jobcolour::JobColours colours(job, chains);
            outcome->plan = colours.plan(taken.record, taken.samples);
            outcome->monitor = ScreenChainOf(*chains, taken.monitor, outcome->plan, outcome->messages);
            taken.request.plan = outcome->plan;
            taken.request.monitor = outcome->monitor;
            outcome->result = jobcolour::BuildPreviewImage(taken.request, cancel);
        } catch (const std::exception& error) {
            outcome->messages.push_back(MessageOf(error));
        }
        // Each of the other pictures through its own block's plan, as the job prints it.
        const auto side = [&](std::optional<SidePicture>& picture, std::optional<QImage>& into) {
            if (picture)
                into = ProofPicture(*picture, chains, taken.monitor, cancel, *outcome);
        };
        side(taken.background, outcome->background);
        side(taken.border, outcome->border);
        side(taken.fill, outcome->fill);
        std::optional<CBackgroundSettings> fill_colours;
        if (outcome->fill && outcome->fill->width() == 2) {
            CBackgroundSettings proofed = taken.fillSettings;
            const auto screen = [&](int x, const QColor& was) {
                const QRgb shown = outcome->fill->pixel(x, 0);
                return QColor(qRed(shown), qGreen(shown), qBlue(shown), was.alpha());
            };
            proofed.colour = screen(0, proofed.colour);
            proofed.matteColour = screen(1, proofed.matteColour);
            fill_colours = proofed;
        }
        return [this, outcome, fill_colours, fill_size = taken.fillSize] {
            RegionPreviewCache& kept = preview_cache_;
            ShowMessages(outcome->messages);
            // The task's result stays with its future; the chains must not stay with it.
            const PreviewOutcome applied = std::exchange(*outcome, {});
            if (!applied.result)
                return;
            kept.plan = applied.plan;
            kept.monitor = applied.monitor;
            kept.otherPlans = applied.otherPlans;
            kept.otherMonitors = applied.otherMonitors;
            kept.sharpened = applied.result->sharpened;
            RegionPictures shown = pictures_;
            shown.preview = ImageOf(applied.result->image);
            if (applied.background && state_.flags.has(RegionFlag::Background))
                shown.background = *applied.background;
            if (applied.border && state_.flags.has(RegionFlag::Border))
                shown.border = *applied.border;
            // Drawn here, on the thread that knows the screen's resolution.
            if (fill_colours && state_.flags.has(RegionFlag::Background))
                shown.backgroundSvg = ColourFillSvg(*fill_colours, fill_size.width(), fill_size.height());
            SetPictures(std::move(shown));
        };
    });
}

void Cv10Region::ShowMessages(const QStringList& messages)
{
    RegionPreviewCache& kept = preview_cache_;
    for (const QString& message : messages)
        if (!kept.shownMessages.contains(message)) {
            kept.shownMessages.insert(message);
            QMetaObject::invokeMethod(
                this, [this, message] { host_.ShowMessage(RegionMessage::Warning, message); }, Qt::QueuedConnection);
        }
}

} // namespace ov::app
