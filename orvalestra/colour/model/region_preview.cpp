// The region's preview: a snapshot of its samples and colour records on the GUI thread, the pixel work on the pool,
// and the result applied back on the GUI thread.
#include "colour/model/job_colour_record.h"
#include "layout/model/region/cv10_region.h"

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
    side.record = PreviewRecordOf(state, block);
    // A gallery wrap is the picture itself, mirrored outwards.
    const bool lab = block == JobBlock::Background &&
                     state.framing.background.type == static_cast<std::int32_t>(BackgroundType::GalleryWrap) &&
                     state.colour.labImage;
    side.samples = SamplesOf(description, lab, side.record);
    return side;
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
    cache.cancel.cancel();
    cache.cancel = {};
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
    };
    auto snapshot = std::make_shared<std::optional<Snapshot>>();
    // Taken once the running task (a turn, say) is applied, so that the preview starts from its result.
    const auto take = [this, snapshot, change = std::move(change)] {
        if (change)
            change();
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

    tasks_.Restart(
        RegionTasks::Slot::Preparation, take,
        [this, snapshot, chains, cancel = cache.cancel]() -> RegionTasks::Completion {
            if (!*snapshot)
                return [] {};
            Snapshot& taken = **snapshot;
            auto outcome = std::make_shared<PreviewOutcome>();
            try {
                JobDescription job;
                job.regions.push_back(taken.record);
                jobcolour::JobColours colours(job, chains);
                outcome->plan = colours.plan(taken.record, taken.samples);
                const imaging::Profile srgb = imaging::Profile::standard(ColourSpace::Rgb);
                try {
                    outcome->monitor =
                        jobcolour::PreviewMonitorChain(*chains, taken.monitor.value_or(srgb), outcome->plan.settings);
                } catch (const imaging::ImagingError& error) {
                    // A display profile that gives no transform gives way to sRGB.
                    outcome->messages.push_back(MessageOf(error));
                    outcome->monitor = jobcolour::PreviewMonitorChain(*chains, srgb, outcome->plan.settings);
                }
                taken.request.plan = outcome->plan;
                taken.request.monitor = outcome->monitor;
                outcome->result = jobcolour::BuildPreviewImage(taken.request, cancel);
            } catch (const std::exception& error) {
                outcome->messages.push_back(MessageOf(error));
            }
            // Each of the other pictures through its own block's plan, as the job prints it.
            const auto side = [&](std::optional<SidePicture>& picture, std::optional<QImage>& into) {
                if (!picture || cancel.cancelled())
                    return;
                try {
                    JobDescription job;
                    job.regions.push_back(picture->record);
                    jobcolour::JobColours colours(job, chains);
                    jobcolour::ColourPlan plan = colours.plan(picture->record, picture->samples);
                    jobcolour::ChainCache::MonitorChain monitor = jobcolour::PreviewMonitorChain(
                        *chains, taken.monitor.value_or(imaging::Profile::standard(ColourSpace::Rgb)), plan.settings);
                    picture->request.plan = plan;
                    picture->request.monitor = monitor;
                    if (std::optional<jobcolour::PreviewResult> made =
                            jobcolour::BuildPreviewImage(picture->request, cancel))
                        into = ImageOf(made->image);
                    outcome->otherPlans.push_back(std::move(plan));
                    outcome->otherMonitors.push_back(std::move(monitor));
                } catch (const std::exception& error) {
                    outcome->messages.push_back(MessageOf(error));
                }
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
                for (const QString& message : outcome->messages)
                    if (!kept.shownMessages.contains(message)) {
                        kept.shownMessages.insert(message);
                        QMetaObject::invokeMethod(
                            this, [this, message] { host_.ShowMessage(RegionMessage::Warning, message); },
                            Qt::QueuedConnection);
                    }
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

} // namespace ov::app
