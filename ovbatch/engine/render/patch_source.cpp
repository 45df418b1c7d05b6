/*
 * Decides how finished pixels of a picture are made. A picture that shows once is rendered for
 * each band from its source rows. A repeated one is rendered once into work files if it is small
 * enough, and otherwise again from the source for each request. Asking a PatchSource for a job
 * reserves the rows, while the job does the rendering or reading.
 */
#include "ovbatch/engine/render/patch_source.h"

#include "ovbatch/engine/render/band_queue.h"
#include "ovbatch/engine/render/picture_renderer.h"
#include "ovbatch/engine/render/work_picture.h"

namespace ov::engine {
namespace {

constexpr int kSampleBytes = sizeof(std::uint16_t);

/// Whether the page needs the picture's rows more than once or out of order.
bool repeats(const Placement& placement)
{
    if (placement.stamps.size() != 1)
        return true;
    const Stamp& only = placement.stamps.front();
    // A box that reaches beyond the picture has to be filled with further copies: a box 150 wide
    // over a picture 100 wide shows some columns again.
    return !shifted(placement.picture.area(), only.left, only.top).contains(only.box);
}

/// A large picture is rendered anew for each copy: the page holds few, and the printer would wait for the work file.
bool is_rendered_ahead(const Layer& layer, DeviceSpace space)
{
    constexpr std::size_t kLargestCopyBytes = 128 << 20;
    // At 4 samples a pixel takes 8 bytes, so 4096 by 4096 pixels just reach the limit. A separate
    // alpha isn't counted.
    const std::size_t bytes = pixel_count(layer.picture->shown) * traits_of(space).samples * kSampleBytes;
    return repeats(layer.placement) && bytes <= kLargestCopyBytes;
}

PatchSource rendering(const Picture& picture, DeviceSpace space, std::shared_ptr<Source> source)
{
    const auto renderer = std::make_shared<const PictureRenderer>(picture, space);
    return [renderer, source = std::move(source)](Area area) -> PatchJob {
        // The reservation is made when the job is created, not when it runs, since a streamed
        // source can't go back to earlier rows.
        return [renderer, fetch = source->reserve(renderer->source_of(area))](DeepWindow colour, DeepWindow alpha) {
            renderer->render(fetch(), colour, alpha);
        };
    };
}

Window<std::uint8_t> as_bytes(DeepWindow window)
{
    // The area stays and the units change: 4 channels with a stride of 4000 samples become 8 bytes
    // a pixel with a stride of 8000 bytes.
    return {reinterpret_cast<std::uint8_t*>(window.origin), window.area, window.channels * kSampleBytes,
            window.stride * kSampleBytes};
}

struct RenderedCopy {
    WorkPicture colour;
    std::optional<WorkPicture> alpha;
};

PatchSource rendered_ahead(const Picture& picture, int samples, const PatchSource& patches, const JobControl& control)
{
    const Area shown = picture.shown;
    const bool has_alpha = picture.uses_alpha();
    const auto copy = std::make_shared<RenderedCopy>(RenderedCopy{{shown, samples * kSampleBytes}});
    if (has_alpha)
        copy->alpha.emplace(shown, kSampleBytes);

    // Rows are appended without a position, so the work files rely on bands arriving in the order
    // they were pushed.
    BandQueue<Patch> bands([&](const Patch& patch) {
        copy->colour.append(bytes_of(patch.colour.samples()));
        if (has_alpha)
            copy->alpha->append(bytes_of(patch.alpha.samples()));
    });
    const int height = band_height(shown.columns.size() * samples, source_pixels_per_row(picture));
    // Counted for a full band, so the last one may claim more than it holds.
    const double source_pixels = height * source_pixels_per_row(picture);
    for (int top = shown.rows.begin; top < shown.rows.end; top += height) {
        control.throw_if_stopped();
        bands.make_room(source_pixels);
        const Area area{shown.columns, intersection({top, top + height}, shown.rows)};
        // patches(area) runs here on the feeding thread, and the task gets just the finished job.
        bands.push(source_pixels, [=, job = patches(area)] {
            Patch patch(area, samples, has_alpha);
            job(patch.colour.window(), patch.alpha.window());
            return patch;
        });
    }
    bands.finish();

    // The area can be ignored because the windows passed to the job carry it. The work files live
    // as long as the patch source or one of its jobs.
    return [copy](Area) -> PatchJob {
        return [copy](DeepWindow colour, DeepWindow alpha) {
            copy->colour.read(as_bytes(colour));
            if (copy->alpha)
                copy->alpha->read(as_bytes(alpha));
        };
    };
}

} // namespace

PatchSource open_patches(const Layer& layer, DeviceSpace space, Sources& sources, const JobControl& control)
{
    const Picture& picture = *layer.picture;
    const bool ahead = is_rendered_ahead(layer, space);
    // Rendering ahead goes through the rows once from top to bottom, just as a picture that shows
    // once does, so both count as in order.
    PatchSource patches = rendering(picture, space, sources.open(layer, ahead || !repeats(layer.placement)));
    return ahead ? rendered_ahead(picture, traits_of(space).samples, patches, control) : patches;
}

double held_pixels_per_row(const Layer& layer, DeviceSpace space)
{
    // Jobs for a copy rendered ahead read finished pixels and hold no source rows.
    return is_rendered_ahead(layer, space) ? 0 : source_pixels_per_row(*layer.picture);
}

} // namespace ov::engine
