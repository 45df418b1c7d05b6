/*
 * Fits a picture's size into the thumbnail square and scales its rows to a given size.
 * CallbackRows makes the caller's row function the source of the scaling chain, which pulls input
 * through it as output rows are asked for.
 */
#include "import/core/thumbnail_size.h"

#include <algorithm>

namespace ov::app {
namespace {

int round_up_to_4(int side)
{
    // 5 becomes 8, while 8 stays 8.
    return (side + 3) / 4 * 4;
}

class CallbackRows : public imaging::RowSource {
public:
    CallbackRows(const imaging::RasterFormat& format, const std::function<void(ByteSpan)>& next_row)
        : format_(format), next_row_(next_row)
    {
    }
    const imaging::RasterFormat& format() const override { return format_; }
    void get_scanline(ByteSpan row) override { next_row_(row); }

private:
    imaging::RasterFormat format_;
    // Held by reference, so the function must outlive this source.
    const std::function<void(ByteSpan)>& next_row_;
};

} // namespace

ThumbnailSize FitThumbnail(int columns, int rows, bool round_to_4)
{
    ThumbnailSize size{columns, rows};
    if (columns > kThumbnailSide || rows > kThumbnailSide) {
        // 4000 × 3000 becomes 128 × 96. For 10000 × 20 the division gives 0, which is raised to 1.
        // The 64-bit product cannot overflow.
        if (columns >= rows)
            size = {kThumbnailSide, std::max(1, int(std::int64_t(rows) * kThumbnailSide / columns))};
        else
            size = {std::max(1, int(std::int64_t(columns) * kThumbnailSide / rows)), kThumbnailSide};
    }
    if (round_to_4)
        size = {round_up_to_4(size.columns), round_up_to_4(size.rows)};
    return size;
}

Bytes ScaleThumbnailRows(const imaging::RasterFormat& format, ThumbnailSize size,
                         const std::function<void(ByteSpan)>& next_row)
{
    const bool reduces = size.columns < format.width || size.rows < format.height;
    imaging::ScaleParams params{.x = {.input_size = format.width, .output_size = size.columns},
                                .y = {.input_size = format.height, .output_size = size.rows},
                                .mode = imaging::ScaleMode::Interpolating,
                                .kernel_parameter = 0.001f};
    // Shrinking along either axis turns the filter on for both.
    params.x.filter = params.y.filter = reduces;
    std::unique_ptr<imaging::RowSource> chain;
    try {
        chain = imaging::make_s2f(std::make_unique<CallbackRows>(format, next_row), params);
    } catch (const imaging::ImagingError& error) {
        // Only set-up errors are converted; those thrown while rows are pulled pass on unchanged.
        throw ScaleSetupError(error.what());
    }
    const std::size_t row_bytes = chain->format().row_bytes();
    Bytes pixels(row_bytes * std::size_t(size.rows));
    for (int row = 0; row < size.rows; ++row)
        chain->get_scanline(ByteSpan(pixels).subspan(row_bytes * std::size_t(row), row_bytes));
    return pixels;
}

} // namespace ov::app
