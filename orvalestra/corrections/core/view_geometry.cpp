/*
 * The arithmetic between picture, reduced copy, tiles and screen. Zooms pass through LimitZoom
 * before tile sizes or reductions are derived from them, which keeps the divisions and loops below
 * within bounds. A view picks a reduction for its zoom, gets the copy's size and the tiles in
 * sight, and cuts each tile's area out of the copy. The last two functions go the other way, from
 * a point on the widget to a picture pixel and the mean colour around it.
 */
#include "corrections/core/view_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ov::app {

namespace {

// The truncations add up: a scaled side of 300 with tiles of 76.8 has three whole tiles and a rest
// of 69, then grows to 145, 221 and 297, not 300.
int TruncatedTiles(int size, double zoom)
{
    // Whole tiles, each added and truncated as the cells are placed, then the rest of the last one.
    const float tile = static_cast<float>(zoom * kViewTilePixels);
    const int scaled = static_cast<int>(size * zoom);
    const int whole = static_cast<int>(scaled / tile);
    int sum = static_cast<int>(scaled - whole * tile);
    for (int i = 0; i < whole; ++i)
        sum = static_cast<int>(sum + tile);
    return sum;
}

} // namespace

double LimitZoom(double zoom)
{
    // Clamping would let a NaN through, so it becomes 1, as infinities do.
    if (!std::isfinite(zoom))
        return 1;
    return std::clamp(zoom, kMinViewZoom, kMaxViewZoom);
}

double ZoomedIn(double zoom)
{
    return LimitZoom(zoom * 1.25);
}

double ZoomedOut(double zoom)
{
    return LimitZoom(zoom * 0.8);
}

// A factor of zero or more is a zoom to use; a negative one asks for the largest zoom at which the
// display fits the pane. A pane of 800 by 600 and a display of 4000 by 2000 give 0.2.
double FitZoom(double factor, ViewSize pane, ViewSize display)
{
    if (factor >= 0)
        return LimitZoom(factor);
    if (display.width <= 0 || display.height <= 0)
        return 1;
    const double fit =
        std::min(static_cast<double>(pane.width) / display.width, static_cast<double>(pane.height) / display.height);
    return fit < 0.05 ? 1 : LimitZoom(fit);
}

int ScreenTileSize(double zoom)
{
    // At least 1, since VisibleTiles divides by the tile size.
    return std::max(1, static_cast<int>(LimitZoom(zoom) * kViewTilePixels));
}

ViewSize DisplaySize(ViewSize picture, double horizontal_margin, double vertical_margin)
{
    if (horizontal_margin == 0 && vertical_margin == 0)
        return picture;
    // A margin is a fraction of the picture's side, added at both ends: 1000 pixels with 0.25
    // become 1500.
    return {static_cast<int>(picture.width * (2 * horizontal_margin + 1)),
            static_cast<int>(picture.height * (2 * vertical_margin + 1))};
}

ViewSize ScaledTileSize(ViewSize display, double zoom)
{
    zoom = LimitZoom(zoom);
    return {TruncatedTiles(display.width, zoom), TruncatedTiles(display.height, zoom)};
}

TileRange VisibleTiles(int x, int y, ViewSize viewport, int tile_size)
{
    TileRange range;
    range.columns = (viewport.width + tile_size - 1) / tile_size;
    range.rows = (viewport.height + tile_size - 1) / tile_size;
    range.firstColumn = x / tile_size;
    range.firstRow = y / tile_size;
    // The count above is for a view that starts on a tile's edge. With tiles of 100, a width of
    // 250 and x at 80, three columns end at 300, short of 329, so a fourth is added.
    if ((range.firstColumn + range.columns) * tile_size < x + viewport.width - 1)
        ++range.columns;
    if ((range.firstRow + range.rows) * tile_size < y + viewport.height - 1)
        ++range.rows;
    return range;
}

int ReductionFor(double zoom)
{
    zoom = LimitZoom(zoom);
    int reduction = 1;
    // Where reducing applies, 0.2 gives 4: the copy is then drawn at 0.8, while 8 would have to be
    // enlarged. The loop ends only for a zoom above zero.
    if (zoom < kReducedBelow)
        while (zoom * reduction * 2 <= 1)
            reduction *= 2;
    return reduction;
}

ViewSize ReducedSize(ViewSize picture, int reduction)
{
    return {(picture.width + reduction - 1) / reduction, (picture.height + reduction - 1) / reduction};
}

imaging::Area TileArea(int column, int row, ViewSize copy)
{
    const int left = column * kViewTilePixels;
    const int top = row * kViewTilePixels;
    // VisibleTiles does not know where the copy ends; tiles past it get an empty area here.
    if (column < 0 || row < 0 || left >= copy.width || top >= copy.height)
        return {};
    return {{left, std::min(copy.width, left + kViewTilePixels)}, {top, std::min(copy.height, top + kViewTilePixels)}};
}

PicturePixel PixelUnder(double x, double y, ViewSize widget, ViewSize picture)
{
    const auto place = [](double at, int widget_size, int picture_size) {
        if (widget_size <= 0 || picture_size <= 0)
            return 0;
        const double scaled = std::trunc(picture_size * at / widget_size + 0.5);
        // Clamped as a double, before the conversion to int. The widget's right edge, 1000 of 1000
        // for 4000 pixels, gives 3999.
        return static_cast<int>(std::clamp(scaled, 0.0, picture_size - 1.0));
    };
    return {place(x, widget.width, picture.width), place(y, widget.height, picture.height)};
}

std::vector<std::uint16_t> AveragePixels(const HiResDataRecord& picture, PicturePixel pixel, int size)
{
    const int channels = picture.channels;
    // An even size reaches as far as the next odd one: 4 and 5 both take 5 by 5 pixels. At a
    // corner, 5 leaves 3 by 3, and the mean is over those 9.
    const int reach = size / 2;
    const int left = std::max(0, pixel.x - reach);
    const int right = std::min(picture.width - 1, pixel.x + reach);
    const int top = std::max(0, pixel.y - reach);
    const int bottom = std::min(picture.height - 1, pixel.y + reach);
    std::vector<std::uint16_t> means(channels);
    if (left > right || top > bottom)
        return means;
    const std::size_t pixel_bytes = static_cast<std::size_t>(channels) * picture.bytesPerSample;
    Bytes row((right - left + 1) * pixel_bytes);
    std::vector<std::uint64_t> sums(channels);
    for (int y = top; y <= bottom; ++y) {
        picture.Read(y * picture.RowBytes() + left * pixel_bytes, row);
        for (std::size_t i = 0; i < row.size() / picture.bytesPerSample; ++i) {
            std::uint16_t sample = row[i];
            if (picture.bytesPerSample == 2)
                std::memcpy(&sample, &row[2 * i], 2);
            // Each row read starts at a pixel's first channel, so the remainder is the channel.
            sums[i % channels] += sample;
        }
    }
    const std::uint64_t count = static_cast<std::uint64_t>(right - left + 1) * (bottom - top + 1);
    for (int c = 0; c < channels; ++c)
        means[c] = static_cast<std::uint16_t>((sums[c] + count / 2) / count);
    return means;
}

} // namespace ov::app
