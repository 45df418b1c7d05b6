/*
 * Turns a region by a quarter and mirrors it, keeping pixels, contours and geometry in step. A
 * turn has two halves: `pictures_of` copies the pixel planes, separation preview and contours out
 * of the state and `turned` turns that copy without touching the state, then `apply_turn` puts the
 * result back and turns the sizes, crops, border and background. Both halves must use the same
 * direction, and the geometry half must run once per turn because it swaps and counts on from
 * present values. Large planes are split into bands of rows over several threads. Mirroring is
 * likewise split between `mirror_snapshot` for pixels and `apply_mirror` for flags and contours.
 */
#include "layout/records/region/region_turn.h"

#include <QTransform>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

namespace ov::app {
namespace {

// One pixel as plain bytes, so that an assignment copies a whole pixel of a size fixed at compile
// time and no alignment is asked of the buffer.
template <int Bytes>
struct Pixel {
    std::array<std::byte, Bytes> bytes;
};

/// Turns source rows [row_begin, row_end) in square blocks, so that reads and writes both stay within a few cache
/// lines. The rows land in target columns of their own, so that bands of rows turn side by side.
template <class P>
void turn_blocks(const P* source, P* target, int width, int height, int row_begin, int row_end, Turn turn)
{
    constexpr int kBlock = 32;
    // The target is as wide as the source is high; a row offset in it is therefore a multiple of
    // the source height.
    const std::size_t target_width = static_cast<std::size_t>(height);
    for (int y0 = row_begin; y0 < row_end; y0 += kBlock) {
        const int y1 = std::min(y0 + kBlock, row_end);
        for (int x0 = 0; x0 < width; x0 += kBlock) {
            const int x1 = std::min(x0 + kBlock, width);
            if (turn == Turn::CounterClockwise) {
                // Each target row within the block is written in one run of its columns.
                for (int x = x0; x < x1; ++x) {
                    // Source (x, y) goes to column y of row width − 1 − x. In a picture 3 wide and
                    // 2 high, the top right pixel (2, 0) lands at row 0, column 0, the top left.
                    P* out = target + static_cast<std::size_t>(width - 1 - x) * target_width;
                    const P* in = source + static_cast<std::size_t>(y0) * width + x;
                    for (int y = y0; y < y1; ++y, in += width)
                        out[y] = *in;
                }
            } else {
                for (int x = x0; x < x1; ++x) {
                    // Source (x, y) goes to column height − 1 − y of row x, so `out` starts at the
                    // row's last column and is indexed backwards. The top left pixel (0, 0) lands
                    // at the top right.
                    P* out = target + static_cast<std::size_t>(x) * target_width + (target_width - 1);
                    const P* in = source + static_cast<std::size_t>(y0) * width + x;
                    for (int y = y0; y < y1; ++y, in += width)
                        out[-y] = *in;
                }
            }
        }
    }
}

/// Any other pixel size, byte by byte.
void turn_any(const std::byte* pixels, std::byte* target, int width, int height, std::size_t pixel_bytes, int row_begin,
              int row_end, Turn turn)
{
    for (int y = row_begin; y < row_end; ++y) {
        for (int x = 0; x < width; ++x) {
            // The same mapping as in `turn_blocks`; the two must agree, or the direction of a turn
            // would depend on the pixel size.
            const std::size_t column = turn == Turn::CounterClockwise ? y : height - 1 - y;
            const std::size_t row = turn == Turn::CounterClockwise ? width - 1 - x : x;
            std::memcpy(target + (row * height + column) * pixel_bytes,
                        pixels + (static_cast<std::size_t>(y) * width + x) * pixel_bytes, pixel_bytes);
        }
    }
}

template <int Bytes>
void turn_band(const std::byte* pixels, std::byte* target, int width, int height, int row_begin, int row_end, Turn turn)
{
    using P = Pixel<Bytes>;
    // Padding would make the pointers step further than the packed pixels in the buffer.
    static_assert(sizeof(P) == Bytes);
    turn_blocks(reinterpret_cast<const P*>(pixels), reinterpret_cast<P*>(target), width, height, row_begin, row_end,
                turn);
}

void turn_rows(const std::byte* pixels, std::byte* target, int width, int height, int pixel_bytes, int row_begin,
               int row_end, Turn turn)
{
    // The listed sizes get a loop with a fixed pixel size; others, such as 5 bytes, give the same
    // picture through the slower `memcpy` path.
    switch (pixel_bytes) {
    case 1:
        return turn_band<1>(pixels, target, width, height, row_begin, row_end, turn);
    case 2:
        return turn_band<2>(pixels, target, width, height, row_begin, row_end, turn);
    case 3:
        return turn_band<3>(pixels, target, width, height, row_begin, row_end, turn);
    case 4:
        return turn_band<4>(pixels, target, width, height, row_begin, row_end, turn);
    case 6:
        return turn_band<6>(pixels, target, width, height, row_begin, row_end, turn);
    case 8:
        return turn_band<8>(pixels, target, width, height, row_begin, row_end, turn);
    default:
        return turn_any(pixels, target, width, height, static_cast<std::size_t>(pixel_bytes), row_begin, row_end, turn);
    }
}

/// Below this size one thread is quicker than starting more.
constexpr std::size_t kThreadedBytes = std::size_t{4} << 20;
/// Each thread takes at least this many bytes.
constexpr std::size_t kBytesPerThread = std::size_t{2} << 20;
// A ceiling that holds however many cores there are and however large the picture is.
constexpr unsigned kMaxThreads = 8;

} // namespace

// Turns a rectangle given as fractions of the picture, measured from the top left. Left 0.1, top
// 0.2, width 0.3, height 0.4 becomes left 0.2, top 0.6, width 0.4, height 0.3 counter-clockwise,
// and left 0.4, top 0.1 with the same size clockwise. The new offset is taken from the far edge,
// hence the subtraction of both offset and extent.
imaging::CropFractions turned_fractions(const imaging::CropFractions& f, Turn turn)
{
    if (turn == Turn::CounterClockwise)
        return {f.top, 1 - f.left - f.width, f.height, f.width};
    return {1 - f.top - f.height, f.left, f.height, f.width};
}

// Turns the geometry alone, by exchanging the values of the two axes. The positions of the
// placement and the border stay as they are, and the tiled sizes are swapped, not measured again,
// so they must be up to date beforehand.
RegionShape quarter_turn(RegionShape shape, Turn turn)
{
    RegionPlacement& p = shape.placement;
    // Rotation counts counter-clockwise quarter turns from 0 to 3. A clockwise turn adds 3 instead
    // of subtracting 1, so that the remainder cannot go negative: 0 becomes 3.
    const int step = turn == Turn::CounterClockwise ? 1 : 3;
    p.rotation = (p.rotation + step) % 4;
    if (p.cropped)
        p.set_crop(turned_fractions({p.cropLeft, p.cropTop, p.cropWidth, p.cropHeight}, turn));
    // A left-right mirror seen after a quarter turn is a top-bottom one, so the flags change
    // places with the axes.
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
        // The window's offsets and zooms are fractions of the same kind as a crop, with the zooms
        // as width and height, and so turn by the same rule.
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

CBackgroundSettings quarter_turn(CBackgroundSettings b, Turn turn)
{
    // The old margins are copied first because the assignments below overwrite them in a ring.
    // Left 1, top 2, right 3, bottom 4 becomes 2, 3, 4, 1 counter-clockwise and 4, 1, 2, 3
    // clockwise.
    const float left = b.extraLeft, top = b.extraTop, right = b.extraRight, bottom = b.extraBottom;
    if (turn == Turn::CounterClockwise) {
        b.rotationCount = (b.rotationCount + 1) % 4;
        b.extraLeft = top;
        b.extraTop = right;
        b.extraRight = bottom;
        b.extraBottom = left;
    } else {
        b.rotationCount = (b.rotationCount + 3) % 4;
        b.extraLeft = bottom;
        b.extraTop = left;
        b.extraRight = top;
        b.extraBottom = right;
    }
    b.pictureSize.transpose();
    return b;
}

// The smallest of three limits: with 12 hardware threads, a 10 MiB plane gets min(6, 8, 5) = 5.
// The outer `max` covers machines with one core and a `hardware_concurrency` of 0, which means
// unknown.
unsigned turn_threads(std::size_t bytes)
{
    if (bytes < kThreadedBytes)
        return 1;
    // Half the cores at most, so that the GUI thread and the rest of the program keep theirs while a turn runs.
    const unsigned half = std::max(1u, std::thread::hardware_concurrency() / 2);
    return static_cast<unsigned>(std::min<std::size_t>({half, kMaxThreads, bytes / kBytesPerThread}));
}

// Writes the turned picture, `height` pixels wide and `width` high, into memory the caller owns.
// The two buffers must not overlap, since pixels are written while others are still to be read.
// Empty or negative dimensions leave the target untouched.
void turn_pixels_into(std::span<const std::byte> pixels, std::span<std::byte> target, int width, int height,
                      int pixel_bytes, Turn turn, unsigned most_threads)
{
    if (width <= 0 || height <= 0 || pixel_bytes <= 0)
        return;
    const std::size_t size = static_cast<std::size_t>(width) * height * pixel_bytes;
    assert(pixels.size() >= size && target.size() >= size);
    // A `most_threads` of 0 sets no limit of its own; a larger value can only lower the number
    // that `turn_threads` picks.
    const unsigned threads = most_threads > 0 ? std::min(most_threads, turn_threads(size)) : turn_threads(size);
    if (threads <= 1) {
        turn_rows(pixels.data(), target.data(), width, height, pixel_bytes, 0, height, turn);
        return;
    }
    // Bands of whole blocks of rows, one a thread; this thread takes the last.
    const int band = (height + static_cast<int>(threads) - 1) / static_cast<int>(threads);
    // A `jthread` joins when destroyed, so leaving this function waits for the workers. That keeps
    // the buffers behind the captured spans in use only while the caller is still waiting here.
    std::vector<std::jthread> workers;
    workers.reserve(threads - 1);
    // The band height is rounded up, so there are at most `threads` bands and the last may be
    // shorter: 10 rows over 4 threads make bands of 3, 3, 3 and 1.
    for (int begin = 0; begin < height; begin += band) {
        const int end = std::min(begin + band, height);
        const auto band_turn = [=] {
            turn_rows(pixels.data(), target.data(), width, height, pixel_bytes, begin, end, turn);
        };
        // The last band runs here after the others have been handed out, which is why one worker
        // fewer than `threads` is enough.
        if (end == height) {
            band_turn();
            continue;
        }
        try {
            workers.emplace_back(band_turn);
        } catch (const std::system_error&) {
            // No thread to be had: this one turns the band too.
            band_turn();
        }
    }
}

std::vector<std::byte> turn_pixels(std::span<const std::byte> pixels, int width, int height, int pixel_bytes, Turn turn)
{
    // Clamping negative dimensions to 0 gives an empty result; cast to `size_t` unclamped, they
    // would ask for an enormous vector.
    std::vector<std::byte> target(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) *
                                  std::max(pixel_bytes, 0));
    turn_pixels_into(pixels, target, width, height, pixel_bytes, turn);
    return target;
}

QImage turned_image(const QImage& image, Turn turn)
{
    if (image.isNull())
        return image;
    // Counter-clockwise is -90 degrees on the screen, whose y axis points down.
    return image.transformed(QTransform().rotate(turn == Turn::CounterClockwise ? -90 : 90));
}

// The pixel size is channels times bytes per sample: 3 channels of 2 bytes make 6. The alpha plane
// is held separately.
PixelSnapshot snapshot_of(const CImageDescription& description)
{
    return {description.previewPixels, description.previewAlpha, description.previewColumns, description.previewRows,
            description.channels * description.bytesPerSample};
}

namespace {

QByteArray turned(const QByteArray& pixels, int width, int height, int pixel_bytes, Turn turn, unsigned most_threads)
{
    const std::size_t size = static_cast<std::size_t>(width) * height * pixel_bytes;
    // A plane that is missing or too short, such as the alpha of a picture without one, comes back
    // unchanged. `size` means something only once the dimensions have proved positive.
    if (width <= 0 || height <= 0 || pixel_bytes <= 0 || static_cast<std::size_t>(pixels.size()) < size)
        return pixels;
    // Skipping the fill is allowed because a turn writes each of the `size` bytes exactly once.
    QByteArray result(static_cast<qsizetype>(size), Qt::Uninitialized);
    turn_pixels_into(std::as_bytes(std::span(pixels.constData(), size)),
                     std::as_writable_bytes(std::span(result.data(), size)), width, height, pixel_bytes, turn,
                     most_threads);
    return result;
}

PixelSnapshot turned(const PixelSnapshot& snapshot, Turn turn, unsigned most_threads)
{
    PixelSnapshot result = snapshot;
    result.pixels = turned(snapshot.pixels, snapshot.width, snapshot.height, snapshot.pixel_bytes, turn, most_threads);
    // Alpha has one byte a pixel whatever the size of the colour pixels. Both planes are turned
    // with the old width and height, which are swapped only afterwards.
    result.alpha = turned(snapshot.alpha, snapshot.width, snapshot.height, 1, turn, most_threads);
    std::swap(result.width, result.height);
    return result;
}

QImage turned(const QImage& image, Turn turn)
{
    return turned_image(image, turn);
}

void turn_contours(CContourSet& contours, SContouringData& data, Turn turn)
{
    if (contours.count() == 0)
        return;
    // The contours turn within their own reference size, not within the preview's or the region's.
    contours.Rotate90(contours.RefWidth, contours.RefHeight, turn == Turn::CounterClockwise);
    std::swap(data.ContourWidth, data.ContourHeight);
}

// Channels and bytes per sample are not written back, because neither a turn nor a mirror changes
// the layout of a pixel.
void put_back(CImageDescription& description, const PixelSnapshot& pixels)
{
    description.previewPixels = pixels.pixels;
    description.previewAlpha = pixels.alpha;
    description.previewColumns = pixels.width;
    description.previewRows = pixels.height;
}

/// A description's sizes a quarter turn on.
void turn_sizes(CImageDescription& description)
{
    // The preview's columns and rows are left out here: `put_back` already sets them from the
    // turned snapshot, and a second swap would undo that.
    std::swap(description.pixelColumns, description.pixelRows);
    std::swap(description.widthInches, description.heightInches);
}

} // namespace

// Collects what has to be turned point by point or pixel by pixel. The numbers that
// `turn_geometry` handles are not in it.
TurnPictures pictures_of(const RegionState& state)
{
    return {snapshot_of(state.source.description),
            state.border ? std::optional(snapshot_of(state.border->description)) : std::nullopt,
            snapshot_of(state.framing.description),
            state.separation.preview,
            state.cut.contours,
            state.cut.contouringData,
            state.cut.borderContours,
            state.cut.borderContouringData};
}

// Starts from a full copy, so a region without a border keeps an empty `border`, and `pictures`
// stays usable as the unturned set.
TurnPictures turned(const TurnPictures& pictures, Turn turn, unsigned most_threads)
{
    TurnPictures result = pictures;
    result.picture = turned(pictures.picture, turn, most_threads);
    if (pictures.border)
        result.border = turned(*pictures.border, turn, most_threads);
    result.background = turned(pictures.background, turn, most_threads);
    result.separation = turned(pictures.separation, turn);
    turn_contours(result.contours, result.contouringData, turn);
    turn_contours(result.borderContours, result.borderContouringData, turn);
    return result;
}

// `pictures` must already be turned in the direction of `turn`. Passing the result of
// `pictures_of` directly would turn the frame around upright pixels.
void apply_turn(RegionState& state, const TurnPictures& pictures, Turn turn)
{
    put_back_pictures(state, pictures);
    turn_geometry(state, turn);
}

void put_back_pictures(RegionState& state, const TurnPictures& pictures)
{
    put_back(state.source.description, pictures.picture);
    // Both sides need a border; if either lacks one, the state's border description is left alone.
    if (state.border && pictures.border)
        put_back(state.border->description, *pictures.border);
    put_back(state.framing.description, pictures.background);
    state.separation.preview = pictures.separation;
    state.cut.contours = pictures.contours;
    state.cut.contouringData = pictures.contouringData;
    state.cut.borderContours = pictures.borderContours;
    state.cut.borderContouringData = pictures.borderContouringData;
}

// Turns the numbers of a region whose pictures are put back separately. Calling it without
// `put_back_pictures`, or twice for one turn, leaves sizes and pixels at odds.
void turn_geometry(RegionState& state, Turn turn)
{
    turn_sizes(state.source.description);
    if (state.border)
        turn_sizes(state.border->description);
    turn_sizes(state.framing.description);
    if (!state.cut.svgContour.empty())
        state.cut.contourRotated = (state.cut.contourRotated + (turn == Turn::CounterClockwise ? 1 : 3)) % 4;

    // Works on a copy of the shape that also takes the position change below; nothing of it
    // reaches the state before `set_shape` at the end.
    RegionShape shape = quarter_turn(state.shape(), turn);
    if (state.flags.has(RegionFlag::Background)) {
        const CBackgroundSettings before = state.framing.background;
        state.framing.background = quarter_turn(before, turn);
        // Moves the picture by the change in margin, so that position less margin, the
        // background's outer corner, stays put. With left 1 and top 3, a counter-clockwise turn
        // makes the left margin 3 and moves the picture 2 to the right.
        shape.placement.positionX += state.framing.background.extraLeft - before.extraLeft;
        shape.placement.positionY += state.framing.background.extraTop - before.extraTop;
        // Where the picture and the background's own picture lie in the background turn with it.
        BackgroundGeometry& g = state.framing.geometry;
        const imaging::CropFractions image = turned_fractions({g.imageX, g.imageY, g.imageWidth, g.imageHeight}, turn);
        const imaging::CropFractions picture =
            turned_fractions({g.pictureOffsetX, g.pictureOffsetY, g.pictureScaleX, g.pictureScaleY}, turn);
        g.imageX = static_cast<float>(image.left);
        g.imageY = static_cast<float>(image.top);
        g.imageWidth = static_cast<float>(image.width);
        g.imageHeight = static_cast<float>(image.height);
        g.pictureOffsetX = static_cast<float>(picture.left);
        g.pictureOffsetY = static_cast<float>(picture.top);
        g.pictureScaleX = static_cast<float>(picture.width);
        g.pictureScaleY = static_cast<float>(picture.height);
        std::swap(g.wrapRatioX, g.wrapRatioY);
    }
    state.set_shape(shape);
}

// The whole turn in one call, with the caller's state left as it was if passed as a copy.
RegionState quarter_turn(RegionState state, Turn turn)
{
    apply_turn(state, turned(pictures_of(state), turn), turn);
    return state;
}

// Mirrors in place by swapping opposite rows or pixels. Halving the count leaves the middle one of
// an odd number alone: in a row of 5, pixels 0 and 4 and pixels 1 and 3 change places. Dimensions
// must not be negative.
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

namespace {

// Skips a missing or short plane, as turning does. The non-const `data()` detaches a shared
// `QByteArray`, so other holders of the same bytes keep the unmirrored picture.
void mirror_plane(QByteArray& bytes, int width, int height, int pixel_bytes, Mirror mirror)
{
    const std::size_t size = static_cast<std::size_t>(width) * height * pixel_bytes;
    if (width <= 0 || height <= 0 || pixel_bytes <= 0 || static_cast<std::size_t>(bytes.size()) < size)
        return;
    mirror_pixels(std::as_writable_bytes(std::span(bytes.data(), size)), width, height, pixel_bytes, mirror);
}

} // namespace

void mirror_snapshot(PixelSnapshot& snapshot, Mirror mirror)
{
    mirror_plane(snapshot.pixels, snapshot.width, snapshot.height, snapshot.pixel_bytes, mirror);
    mirror_plane(snapshot.alpha, snapshot.width, snapshot.height, 1, mirror);
}

// Records a mirror in the placement and flips the contours, but leaves the preview pixels to
// `mirror_snapshot`. Mirroring twice the same way clears the flag again.
void apply_mirror(RegionState& state, Mirror mirror)
{
    const bool horizontal = mirror == Mirror::LeftRight;
    RegionPlacement& p = state.placement;
    (horizontal ? p.flipLeftRight : p.flipTopBottom) ^= true;
    // Two mirrors across both axes equal a half turn, so they are stored as one and the two flags
    // are not left set together. With rotation 1 and a left-right flip, a top-bottom mirror gives
    // rotation 3 and no flips.
    if (p.flipLeftRight && p.flipTopBottom) {
        p.flipLeftRight = p.flipTopBottom = false;
        p.rotation = (p.rotation + 2) % 4;
        if (!state.cut.svgContour.empty())
            state.cut.contourRotated = (state.cut.contourRotated + 2) % 4;
    }
    CContourSet& contours = state.cut.contours;
    // The contours take just the present mirror, even when the flags have turned into a rotation,
    // because an earlier mirror made here has already flipped their points.
    if (contours.count() > 0)
        contours.Flip(contours.RefWidth, contours.RefHeight, horizontal);
}

} // namespace ov::app
