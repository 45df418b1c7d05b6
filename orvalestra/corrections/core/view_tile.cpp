/*
 * Makes one tile by finding which pixels it needs, reading them row by row into a packed buffer
 * and handing that, with the view's colours, to BuildPreviewImage. Sharpening can need pixels
 * beyond the tile's edges, so the request carries both the held area and the tile's own. A
 * cancelled tile ends as an empty result, whether noticed between rows or by the preview build.
 */
#include "corrections/core/view_tile.h"

#include <stdexcept>

namespace ov::app {

namespace {

imaging::RasterFormat FormatOf(const HiResDataRecord& picture)
{
    return {picture.width, picture.height, picture.channels, picture.bytesPerSample};
}

} // namespace

imaging::Area ViewTileSource(const HiResDataRecord& picture, const ViewColours& colours, imaging::Area area)
{
    if (!colours.sharpening)
        return area;
    imaging::RasterFormat format = FormatOf(picture);
    // The sharpener is set up for 16-bit samples whatever the picture's depth. Where for_picture
    // gives none, the area is read without a margin.
    format.bytes_per_sample = 2;
    const std::optional<imaging::Sharpener> sharpener = imaging::Sharpener::for_picture(format, *colours.sharpening);
    return sharpener ? sharpener->source_of(area) : area;
}

std::optional<jobcolour::PreviewImage> MakeViewTile(const HiResDataRecord& picture, const ViewColours& colours,
                                                    imaging::Area area, const jobcolour::CancelToken& cancel,
                                                    std::shared_ptr<const imaging::ColourPipeline> pipeline)
{
    const imaging::RasterFormat format = FormatOf(picture);
    if (area.empty() || !format.area().contains(area))
        throw std::out_of_range("a tile lies outside its picture");
    const imaging::Area held = ViewTileSource(picture, colours, area);

    // The held part's rows, one after the other.
    const std::size_t pixel_bytes = static_cast<std::size_t>(format.channels) * format.bytes_per_sample;
    const std::size_t row_bytes = held.columns.size() * pixel_bytes;
    auto samples = std::make_shared<Bytes>(row_bytes * held.rows.size());
    for (int y = held.rows.begin; y < held.rows.end; ++y) {
        if (cancel.cancelled())
            return std::nullopt;
        // The offset skips whole picture rows, then the pixels left of the held part: with 3
        // channels of 2 bytes, a part from column 500 starts 3000 bytes into its row.
        picture.Read(y * picture.RowBytes() + held.columns.begin * pixel_bytes,
                     ByteSpan(samples->data() + (y - held.rows.begin) * row_bytes, row_bytes));
    }

    jobcolour::PreviewRequest request;
    // The format describes the whole picture while the samples cover just the held part, so held
    // must match what was read.
    request.source = {format, std::move(samples), nullptr, held};
    request.area = area;
    request.plan = colours.plan;
    request.monitor = colours.monitor;
    request.sharpening = colours.sharpening;
    request.pipeline = std::move(pipeline);
    std::optional<jobcolour::PreviewResult> result = jobcolour::BuildPreviewImage(request, cancel);
    if (!result)
        return std::nullopt;
    return std::move(result->image);
}

} // namespace ov::app
