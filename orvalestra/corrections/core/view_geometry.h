// The arithmetic of a corrections view: tiles of 512 picture pixels drawn at the zoom, the tiles that a scroll position
// shows, the widget's size, the zoom's limits and steps, the reduced copies that far-out zooms draw from, and the pixel
// under the mouse.
#pragma once

#include "corrections/core/hires_data_record.h"
#include "imaging/raster.h"

#include <cstdint>
#include <vector>

namespace ov::app {

constexpr int kViewTilePixels = 512;
/// Further out a tile would be drawn smaller than two screen pixels, further in the view would need a screen of
/// several hundred thousand pixels a side for a large picture.
constexpr double kMinViewZoom = 1.0 / 256;
constexpr double kMaxViewZoom = 16;
/// Below this the view draws from copies of the picture reduced by a power of two.
constexpr double kReducedBelow = 0.5;

struct ViewSize {
    int width = 0;
    int height = 0;

    bool operator==(const ViewSize&) const = default;
};

/// Screen pixels per source pixel, within the limits; what is not a number gives 1.
double LimitZoom(double zoom);
double ZoomedIn(double zoom);
double ZoomedOut(double zoom);
/// The zoom that shows all of `display` in `pane` for a factor below 0, else the factor. A fit below 0.05 (a picture
/// over twenty times the pane) gives 1.
double FitZoom(double factor, ViewSize pane, ViewSize display);

/// Screen pixels of one tile: trunc(zoom x 512), at least 1.
int ScreenTileSize(double zoom);

/// The picture's size, with the margins (fractions added on each side) when they are not 0.
ViewSize DisplaySize(ViewSize picture, double horizontal_margin, double vertical_margin);
/// The widget's size: whole tiles of trunc(zoom x 512) and the truncated rest, as the tiles are drawn.
ViewSize ScaledTileSize(ViewSize display, double zoom);

/// The tiles that a scroll position shows.
struct TileRange {
    int columns = 0;
    int rows = 0;
    int firstColumn = 0;
    int firstRow = 0;

    bool Contains(int column, int row) const
    {
        return column >= firstColumn && column < firstColumn + columns && row >= firstRow && row < firstRow + rows;
    }
    bool operator==(const TileRange&) const = default;
};

/// For a scroll position (x, y) and a viewport, with tiles of `tile_size` screen pixels: the tiles that cover the
/// viewport, and one more column or row where those fall short of its right or bottom edge.
TileRange VisibleTiles(int x, int y, ViewSize viewport, int tile_size);

/// Which copy of the picture the tiles are cut from at a zoom: 1 for the picture itself, else the largest power of
/// two by which a copy is reduced without showing it larger than its pixels.
int ReductionFor(double zoom);
/// A copy reduced `reduction` times: the picture's pixels divided, rounded up.
ViewSize ReducedSize(ViewSize picture, int reduction);
/// The pixels of a tile of a copy, clipped to the copy; empty outside it.
imaging::Area TileArea(int column, int row, ViewSize copy);

/// The picture pixel under a widget position: the column within 0 to width - 1, the row within 0 to height - 1.
struct PicturePixel {
    int x = 0;
    int y = 0;

    bool operator==(const PicturePixel&) const = default;
};
PicturePixel PixelUnder(double x, double y, ViewSize widget, ViewSize picture);

/// The mean of each channel over the 3 x 3 window (or another odd size) around a pixel, clipped to the picture, rounded
/// to the nearest sample of the picture's size. Throws as the record's reads do.
std::vector<std::uint16_t> AveragePixels(const HiResDataRecord& picture, PicturePixel pixel, int size = 3);

} // namespace ov::app
