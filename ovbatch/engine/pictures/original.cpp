/*
 * Picks the class that reads a block's file and holds the steps that these classes share. The
 * choice rests on the block's file type or, for a side file, on what the file contains. The shared
 * steps find the crop in the source, turn it into dots on the page and add the sharpening, colour
 * plan and opacity to a picture.
 */
#include "ovbatch/engine/pictures/original.h"

#include "ovbatch/engine/failure.h"
#include "ovbatch/engine/job/checked_job.h"
#include "ovbatch/engine/pictures/pdf_original.h"
#include "ovbatch/engine/pictures/pixel_originals.h"
#include "platform/files.h"

namespace ov::engine {
namespace {

// The marker counts anywhere in the first 1024 bytes, so a file with something before its PDF
// header is still recognised.
bool holds_pdf(const std::filesystem::path& file)
{
    std::array<std::uint8_t, 1024> start{};
    read_fully(open_file(file).get(), start);
    return text_of(start).find("%PDF-") != std::string_view::npos;
}

FileKind kind_of(const PictureRequest& request)
{
    // A side file's type says what the layout program drew it from, not what it wrote.
    if (request.region.has_side_file())
        return holds_pdf(request.file) ? FileKind::Pdf : FileKind::Svg;
    return request.region.file_kind;
}

} // namespace

// Without a crop the whole source is used. In a source 1000 pixels wide, a crop from -1 with a
// width of 1002 is cut to 0 to 1000; one that misses the source fails.
Area Original::crop_of(Size source) const
{
    const std::optional<JobBox>& wanted = request_.placement.crop;
    if (!wanted)
        return source.area();
    // Writers round, so a crop may stick out a little.
    const Area crop =
        intersection(shifted(Size{wanted->width, wanted->height}.area(), wanted->left, wanted->top), source.area());
    if (crop.empty())
        fail("CROP of block {} lies outside the {} by {} pixels of {}.", request_.region.number, source.width,
             source.height, request_.file.string());
    return crop;
}

Size Original::turned_dots(Area crop, double dots_across, double dots_down) const
{
    // The clamp comes before the conversion, so that a tiny picture keeps one dot and a huge
    // length can't overflow an int.
    const auto dots = [](double length) { return to_dots(std::clamp<double>(length, 1, kLargestDots), 1); };
    return orientation().applied_to({dots(crop.columns.size() * dots_across), dots(crop.rows.size() * dots_down)});
}

// The decoding of `picture` must be filled in before this call, since the colour plan depends on
// its space and sample size. The carried profile is fetched only on request, as that can start
// another converter.
void Original::finish_in_colour(Picture& picture, PictureSamples::Origin origin, bool with_carried_profile) const
{
    const JobRegionRecord& region = request_.region;
    const Decoding& decoding = picture.decoding;
    if (region.sharpening)
        picture.sharpening = {static_cast<int>(region.sharpening->radius), region.sharpening->amount};
    picture.finish = context_.colours.plan(
        region, {.origin = origin,
                 .space = decoding.space(),
                 .eight_bits = decoding.header.bytes_per_sample == 1,
                 .profile = with_carried_profile ? context_.converters.profile_of(decoding.call) : Bytes()});
    picture.opacity = static_cast<std::uint16_t>(std::lround(region.opacity * kFullScale));
}

std::unique_ptr<Original> open_original(const PictureRequest& request, const OriginalContext& context)
{
    const FileKind kind = kind_of(request);
    if (kind == FileKind::Pdf)
        return std::make_unique<PdfOriginal>(request, context);
    // Checked after the PDF case, the only one that takes a plane, so that the other kinds never
    // see a request for one.
    if (request.plane)
        fail("{} is no PDF document, so it has no separations.", request.file.string());
    if (kind == FileKind::Svg)
        return std::make_unique<SvgOriginal>(request, context);
    return std::make_unique<RasterOriginal>(request, context);
}

} // namespace ov::engine
