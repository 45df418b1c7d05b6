#include "layout/records/region/region_turn.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <utility>

namespace ov::app {
namespace {

template <int Bytes>
struct Pixel {
    std::array<std::byte, Bytes> bytes;
};

/// Turns in square blocks, so that reads and writes both stay within a few cache lines.
template <class P>
void turn_blocks(const P* source, P* target, int width, int height, Turn turn)
{
    constexpr int kBlock = 64;
    const std::size_t target_width = static_cast<std::size_t>(height);
    for (int y0 = 0; y0 < height; y0 += kBlock) {
        const int y1 = std::min(y0 + kBlock, height);
        for (int x0 = 0; x0 < width; x0 += kBlock) {
            const int x1 = std::min(x0 + kBlock, width);
            for (int y = y0; y < y1; ++y) {
                const P* row = source + static_cast<std::size_t>(y) * width;
                if (turn == Turn::CounterClockwise) {
                    for (int x = x0; x < x1; ++x)
                        target[static_cast<std::size_t>(width - 1 - x) * target_width + y] = row[x];
                } else {
                    const std::size_t column = target_width - 1 - y;
                    for (int x = x0; x < x1; ++x)
                        target[static_cast<std::size_t>(x) * target_width + column] = row[x];
                }
            }
        }
    }
}

template <int Bytes>
void turn_sized(std::span<const std::byte> pixels, std::span<std::byte> target, int width, int height, Turn turn)
{
    using P = Pixel<Bytes>;
    static_assert(sizeof(P) == Bytes);
    turn_blocks(reinterpret_cast<const P*>(pixels.data()), reinterpret_cast<P*>(target.data()), width, height, turn);
}

/// Any other pixel size, byte by byte.
void turn_any(std::span<const std::byte> pixels, std::span<std::byte> target, int width, int height,
              std::size_t pixel_bytes, Turn turn)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t column = turn == Turn::CounterClockwise ? y : height - 1 - y;
            const std::size_t row = turn == Turn::CounterClockwise ? width - 1 - x : x;
            std::memcpy(target.data() + (row * height + column) * pixel_bytes,
                        pixels.data() + (static_cast<std::size_t>(y) * width + x) * pixel_bytes, pixel_bytes);
        }
    }
}

} // namespace

imaging::CropFractions turned_fractions(const imaging::CropFractions& f, Turn turn)
{
    if (turn == Turn::CounterClockwise)
        return {f.top, 1 - f.left - f.width, f.height, f.width};
    return {1 - f.top - f.height, f.left, f.height, f.width};
}

RegionShape quarter_turn(RegionShape shape, Turn turn)
{
    RegionPlacement& p = shape.placement;
    const int step = turn == Turn::CounterClockwise ? 1 : 3;
    p.rotation = (p.rotation + step) % 4;
    if (p.cropped)
        p.set_crop(turned_fractions({p.cropLeft, p.cropTop, p.cropWidth, p.cropHeight}, turn));
    std::swap(p.flipLeftRight, p.flipTopBottom);
    std::swap(p.itemWidth, p.itemHeight);
    std::swap(p.naturalWidth, p.naturalHeight);
    std::swap(p.pixelWidth, p.pixelHeight);
    std::swap(p.scaleX, p.scaleY);
    std::swap(p.tiledWidth, p.tiledHeight);
    std::swap(p.tiledWidthF, p.tiledHeightF);
    std::swap(p.steps, p.repeats);
    std::swap(p.spacingX, p.spacingY);
    if (shape.border) {
        RegionBorderGeometry& border = *shape.border;
        std::swap(border.naturalWidth, border.naturalHeight);
        std::swap(border.scaleX, border.scaleY);
        BorderWindow& window = border.window;
        const imaging::CropFractions turned =
            turned_fractions({window.offsetX, window.offsetY, window.zoomX, window.zoomY}, turn);
        window.offsetX = BorderWindow::on_fraction_grid(turned.left);
        window.offsetY = BorderWindow::on_fraction_grid(turned.top);
        window.zoomX = BorderWindow::on_fraction_grid(turned.width);
        window.zoomY = BorderWindow::on_fraction_grid(turned.height);
        window.turns = (window.turns + step) % 4;
    }
    return shape;
}

std::vector<std::byte> turn_pixels(std::span<const std::byte> pixels, int width, int height, int pixel_bytes, Turn turn)
{
    const std::size_t size = static_cast<std::size_t>(width) * height * pixel_bytes;
    assert(pixels.size() >= size);
    std::vector<std::byte> target(size);
    switch (pixel_bytes) {
    case 1:
        turn_sized<1>(pixels, target, width, height, turn);
        break;
    case 2:
        turn_sized<2>(pixels, target, width, height, turn);
        break;
    case 3:
        turn_sized<3>(pixels, target, width, height, turn);
        break;
    case 4:
        turn_sized<4>(pixels, target, width, height, turn);
        break;
    case 6:
        turn_sized<6>(pixels, target, width, height, turn);
        break;
    case 8:
        turn_sized<8>(pixels, target, width, height, turn);
        break;
    default:
        turn_any(pixels, target, width, height, static_cast<std::size_t>(pixel_bytes), turn);
        break;
    }
    return target;
}

void mirror_pixels(std::span<std::byte> pixels, int width, int height, int pixel_bytes, Mirror mirror)
{
    const std::size_t row_bytes = static_cast<std::size_t>(width) * pixel_bytes;
    assert(pixels.size() >= row_bytes * height);
    if (mirror == Mirror::TopBottom) {
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(pixels.begin() + y * row_bytes, pixels.begin() + (y + 1) * row_bytes,
                             pixels.begin() + (height - 1 - y) * row_bytes);
        return;
    }
    for (int y = 0; y < height; ++y) {
        std::byte* row = pixels.data() + y * row_bytes;
        for (int x = 0; x < width / 2; ++x)
            std::swap_ranges(row + static_cast<std::size_t>(x) * pixel_bytes,
                             row + static_cast<std::size_t>(x + 1) * pixel_bytes,
                             row + static_cast<std::size_t>(width - 1 - x) * pixel_bytes);
    }
}

} // namespace ov::app
