// Quarter turns and mirrors of a region: the turned geometry, and the pixels of its picture, border and background,
// whatever their pixel size.
#pragma once

#include "layout/records/region/background_settings.h"
#include "layout/records/region/region_records.h"
#include "layout/records/region/region_tiling.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace ov::app {

enum class Turn { Clockwise, CounterClockwise };

/// A crop or window rectangle of a picture once the picture is turned.
imaging::CropFractions turned_fractions(const imaging::CropFractions& fractions, Turn turn);

/// The region's geometry a quarter turn on: counts, item size, crop, mirrors and every pair that depends on the
/// orientation, the border's included.
RegionShape quarter_turn(RegionShape shape, Turn turn);

/// A background a quarter turn on: its turn count, the extents that move one side on, and its picture's size.
CBackgroundSettings quarter_turn(CBackgroundSettings background, Turn turn);

/// The pixels and alpha plane of a description, each with its real pixel size.
struct PixelSnapshot {
    QByteArray pixels;
    QByteArray alpha;
    int width = 0;
    int height = 0;
    int pixel_bytes = 0;
};

PixelSnapshot snapshot_of(const CImageDescription& description);
/// A picture turned as the region turns; exact, so that four turns give back every pixel.
QImage turned_image(const QImage& image, Turn turn);

/// Everything of a region that a quarter turn rewrites pixel by pixel, copied so that a task turns it on its own:
/// picture, border and background with their alpha planes, separation preview and both contour sets.
struct TurnPictures {
    PixelSnapshot picture;
    std::optional<PixelSnapshot> border;
    PixelSnapshot background;
    QImage separation;
    CContourSet contours;
    SContouringData contouringData;
    CContourSet borderContours;
    SContouringData borderContouringData;
};

TurnPictures pictures_of(const RegionState& state);
/// The slow part of a turn, which runs on a copy away from the GUI thread. A large picture is turned by several
/// threads, `most_threads` at most when that is not 0.
TurnPictures turned(const TurnPictures& pictures, Turn turn, unsigned most_threads = 0);
/// Puts turned pictures in place and turns every value of the state that depends on the orientation with them: the
/// shape, the SVG contour's turn, and the background's extents, which keep the background where it stands.
void apply_turn(RegionState& state, const TurnPictures& turned_pictures, Turn turn);
/// The values of a state that a quarter turn changes besides its pixels and contours: the shape, the descriptions'
/// sizes, the SVG contour's turn and the background's extents. What `apply_turn` does but `put_back_pictures`.
void turn_geometry(RegionState& state, Turn turn);
/// Puts turned pixels and contours in place, in a state whose geometry is turned already.
void put_back_pictures(RegionState& state, const TurnPictures& turned_pictures);
/// The whole quarter turn of a state, on the calling thread.
RegionState quarter_turn(RegionState state, Turn turn);

/// A picture of `width` by `height` pixels of `pixel_bytes` each, turned a quarter: `height` pixels wide afterwards.
std::vector<std::byte> turn_pixels(std::span<const std::byte> pixels, int width, int height, int pixel_bytes,
                                   Turn turn);
/// How many threads turn a picture of `bytes`.
unsigned turn_threads(std::size_t bytes);
/// The same into `target`, which holds as many bytes. A large picture is turned by several threads, each writing its
/// own columns of the target: `turn_threads` of them, and `most_threads` at most when that is not 0.
void turn_pixels_into(std::span<const std::byte> pixels, std::span<std::byte> target, int width, int height,
                      int pixel_bytes, Turn turn, unsigned most_threads = 0);

enum class Mirror { LeftRight, TopBottom };

/// Mirrors a picture in place.
void mirror_pixels(std::span<std::byte> pixels, int width, int height, int pixel_bytes, Mirror mirror);
/// Mirrors a snapshot's pixels and alpha plane; a snapshot whose pixels fall short of its size stays as it is.
void mirror_snapshot(PixelSnapshot& snapshot, Mirror mirror);
/// Toggles the mirror flag and mirrors the image contours with it; mirrored both ways becomes a half turn, of the
/// SVG contour too. The pixels are the caller's.
void apply_mirror(RegionState& state, Mirror mirror);

} // namespace ov::app
