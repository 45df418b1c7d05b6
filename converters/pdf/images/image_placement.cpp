/*
 * Maps bitmap pixels back to stored pixels and resamples them, through fixed-point interpolation
 * or by taking the nearest. The constructor straightens and inverts the transform, bounds finds
 * the pixels to paint, resample fills a tile from a patch of the stored image, and trim clears
 * what lies outside a slanted one. The inverse exists only for an invertible transform; for others
 * bounds is empty, and resample and trim must not be called.
 */
#include "converters/pdf/images/image_placement.h"

#include <algorithm>

namespace ov::pdf {
namespace {

// Weights have 8 fractional bits. Two of them multiplied give 16, and 255 * 65536 plus the
// rounding still fits an int.
constexpr int kWeightOne = 256;

struct Extent {
    // Starts inside out, so that the first value included sets both ends.
    double low = HUGE_VAL;
    double high = -HUGE_VAL;

    void include(double value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

/// Along x and y, of a rectangle's corners after a transform.
std::array<Extent, 2> transformed_extents(const Matrix& matrix, double left, double top, double right, double bottom)
{
    std::array<Extent, 2> extents;
    // An affine transform takes the extremes of a rectangle to its corners, so four points are
    // enough.
    for (const double x : {left, right}) {
        for (const double y : {top, bottom}) {
            extents[0].include(matrix.m[0] * x + matrix.m[2] * y + matrix.m[4]);
            extents[1].include(matrix.m[1] * x + matrix.m[3] * y + matrix.m[5]);
        }
    }
    return extents;
}

/// Also for values beyond any integer, and for NaN.
int clamp_to_int(double value, int low, int high)
{
    // A comparison with NaN is false and gives `low`. The upper limit is applied before the cast,
    // which is undefined for a value that no int can hold.
    return value > low ? static_cast<int>(std::min<double>(value, high)) : low;
}

/// The two stored pixels around a position along one axis, as byte offsets, and the share of the second.
struct Tap {
    std::size_t first;
    std::size_t second;
    int weight;
};

/// One axis of a patch.
struct Axis {
    int start;
    int count;
    std::size_t step_bytes;
    bool interpolated;

    // Takes a position in stored pixels, where the centre of pixel i is at i + 0.5, and gives
    // offsets that stay inside the patch.
    Tap tap(double position) const
    {
        if (!interpolated) {
            const std::size_t nearest = clamp_to_int(position - start, 0, count - 1) * step_bytes;
            return {nearest, nearest, 0};
        }
        // Position 3.25 in a patch from 0 gives (3.25 - 0.5) * 256 + 0.5, cut to 704: pixel 2 with
        // a weight of 192, so three quarters come from pixel 3. Beyond the outermost centres the
        // clamp repeats the edge pixel.
        const int fine = clamp_to_int((position - start - 0.5) * kWeightOne + 0.5, 0, (count - 1) * kWeightOne);
        const int index = fine / kWeightOne;
        return {index * step_bytes, std::min(index + 1, count - 1) * step_bytes, fine % kWeightOne};
    }
};

// The offsets of the two taps are simply added, so either may be the one along the rows;
// right_angle relies on this for turned images. Both pixels of a tap are read even at weight 0, so
// both must lie in the patch.
template <int Channels>
void blend(const std::uint8_t* pixels, const Tap& one, const Tap& other, std::uint8_t* __restrict out)
{
    const std::uint8_t* near = pixels + other.first;
    const std::uint8_t* far = pixels + other.second;
#pragma GCC unroll 8
    for (int c = 0; c < Channels; ++c) {
        const int a = near[one.first + c] * (kWeightOne - one.weight) + near[one.second + c] * one.weight;
        const int b = far[one.first + c] * (kWeightOne - one.weight) + far[one.second + c] * one.weight;
        out[c] = (a * (kWeightOne - other.weight) + b * other.weight + kWeightOne * kWeightOne / 2) >> 16;
    }
}

/// The resampling of one tile.
struct TileSampler {
    /// From the bitmap to stored pixels.
    Matrix to_image;
    // Start of the patch, not of the image: the axes subtract their own start before they make an
    // offset.
    const std::uint8_t* pixels;
    Axis across;
    Axis down;
    Window tile;
    PixelArea out;

    Tap tap_across(double x, double y) const
    {
        return across.tap(to_image.m[0] * x + to_image.m[2] * y + to_image.m[4]);
    }
    Tap tap_down(double x, double y) const { return down.tap(to_image.m[1] * x + to_image.m[3] * y + to_image.m[5]); }

    template <int Channels>
    void any_angle() const
    {
        for (int row = 0; row < tile.rows; ++row) {
            std::uint8_t* next = out.pixels + row * out.row_bytes;
            const double y = tile.top + row + 0.5;
            for (int x = tile.left; x < tile.right(); ++x, next += out.channels)
                blend<Channels>(pixels, tap_across(x + 0.5, y), tap_down(x + 0.5, y), next);
        }
    }

    /// At right angles one tap depends on the column alone and the other on the row.
    template <int Channels>
    void right_angle() const
    {
        // An exact comparison works because the constructor of ImagePlacement sets these
        // coefficients to zero, and scaling keeps them so.
        const bool turned = to_image.m[0] == 0;
        std::vector<Tap> column_taps;
        column_taps.reserve(tile.columns);
        // The taps of the columns are worked out once for all rows of the tile. The 0 given for y
        // does not matter, since its coefficient is zero here.
        for (int x = tile.left; x < tile.right(); ++x)
            column_taps.push_back(turned ? tap_down(x + 0.5, 0) : tap_across(x + 0.5, 0));
        for (int row = 0; row < tile.rows; ++row) {
            std::uint8_t* next = out.pixels + row * out.row_bytes;
            const double y = tile.top + row + 0.5;
            const Tap row_tap = turned ? tap_across(0, y) : tap_down(0, y);
            for (const Tap& column_tap : column_taps) {
                blend<Channels>(pixels, column_tap, row_tap, next);
                next += out.channels;
            }
        }
    }

    template <int Channels>
    void run(bool upright) const
    {
        upright ? right_angle<Channels>() : any_angle<Channels>();
    }
};

} // namespace

ImagePlacement::ImagePlacement(const double* matrix)
{
    // Transforms that were meant to be at right angles often miss by rounding.
    constexpr double kNegligiblePx = 1e-3;
    std::copy_n(matrix, 6, matrix_.m);
    double* m = matrix_.m;
    // The matrix maps a unit square, so these coefficients are the drift in pixels over the whole
    // image, and below a thousandth of a pixel it cannot be seen.
    const bool level = std::abs(m[1]) + std::abs(m[2]) < kNegligiblePx;
    const bool turned = std::abs(m[0]) + std::abs(m[3]) < kNegligiblePx;
    if (level)
        m[1] = m[2] = 0;
    else if (turned)
        m[0] = m[3] = 0;
    upright_ = level || turned;

    // Taken after the straightening, so that the inverse matches the matrix in use. The test below
    // turns away zero, subnormal, infinite and NaN determinants.
    const double det = matrix_.determinant();
    invertible_ = std::isnormal(det) && std::isfinite(m[4] + m[5]);
    // The unit square has its origin at the image's bottom, while the stored rows begin at the
    // top, so the second coordinate is inverted as 1 - v.
    if (invertible_)
        inverse_.init(m[3] / det, m[1] / det, -m[2] / det, -m[0] / det, (m[2] * m[5] - m[3] * m[4]) / det,
                      1 - (m[1] * m[4] - m[0] * m[5]) / det);
}

Window ImagePlacement::bounds(const Window& clip) const
{
    if (!invertible_)
        return {};
    // A pixel belongs to the image when its centre does, but an image thinner than a pixel must not vanish.
    const auto covered = [](const Extent& extent, int low, int high) {
        // From 10.3 to 12.4 this gives pixels 10 and 11, whose centres are at 10.5 and 11.5. From
        // 10.6 to 10.9 there is no centre, and pixel 11 is taken alone.
        const double first = std::ceil(extent.low - 0.5);
        const double end = std::max(std::ceil(extent.high - 0.5), first + 1);
        const int begin = clamp_to_int(first, low, high);
        return std::pair{begin, clamp_to_int(end, low, high) - begin};
    };
    const auto [along_x, along_y] = transformed_extents(matrix_, 0, 0, 1, 1);
    const auto [left, columns] = covered(along_x, clip.left, clip.right());
    const auto [top, rows] = covered(along_y, clip.top, clip.bottom());
    return {left, top, columns, rows};
}

void ImagePlacement::resample(const ImageLayer& layer, const Window& tile, const PixelArea& out)
{
    const StoredImage& image = *layer.image;
    // The inverse gives fractions of the image. Even coefficients make the position across and odd
    // ones the position down, so they are scaled by columns and rows.
    Matrix to_image = inverse_;
    for (int i = 0; i < 6; ++i)
        to_image.m[i] *= i % 2 == 0 ? layer.columns : layer.rows;

    const auto needed = [](const Extent& extent, int size) {
        // A margin of one pixel on both sides holds the neighbours for interpolation: 3.2 to 6.7
        // in a size of 10 needs pixels 2 to 7. The end is clamped from `first` on, so at least one
        // pixel is fetched.
        const int first = clamp_to_int(extent.low - 1, 0, size - 1);
        return std::pair{first, clamp_to_int(extent.high + 1, first, size - 1) - first + 1};
    };
    const auto [along_x, along_y] = transformed_extents(to_image, tile.left, tile.top, tile.right(), tile.bottom());
    const auto [left, columns] = needed(along_x, image.columns());
    const auto [top, rows] = needed(along_y, image.rows());
    const ImagePatch patch = image.patch({left, top, columns, rows}, patch_buffer_);

    // The sampler writes as many channels as the image has, and those beyond must not keep old
    // values.
    if (image.channels() < out.channels)
        for (int row = 0; row < tile.rows; ++row)
            std::fill_n(out.pixels + row * out.row_bytes, tile.columns * out.channels, 0);
    const TileSampler sampler{.to_image = to_image,
                              .pixels = patch.pixels,
                              .across = {left, columns, static_cast<std::size_t>(image.channels()), layer.interpolated},
                              .down = {top, rows, patch.row_bytes, layer.interpolated},
                              .tile = tile,
                              .out = out};
    switch (image.channels()) {
    case kGray:
        return sampler.run<kGray>(upright_);
    case kRgb:
        return sampler.run<kRgb>(upright_);
    case kCmyk:
        return sampler.run<kCmyk>(upright_);
    default:
        return sampler.run<kPlateChannels>(upright_);
    }
}

void ImagePlacement::trim(const Window& tile, std::uint8_t* opacity) const
{
    if (upright_)
        return;
    // From the middle, in fractions of the image; at least half a pixel.
    const double half_width = 0.5 / std::min(width_px(), 1.0);
    const double half_height = 0.5 / std::min(height_px(), 1.0);
    const double* m = inverse_.m;
    for (int y = tile.top; y < tile.bottom(); ++y) {
        for (int x = tile.left; x < tile.right(); ++x, ++opacity) {
            const double u = m[0] * (x + 0.5) + m[2] * (y + 0.5) + m[4];
            const double v = m[1] * (x + 0.5) + m[3] * (y + 0.5) + m[5];
            // Values inside are left alone, so a mask resampled earlier survives. The opacity must
            // be packed without gaps, as the pointer moves one byte for each pixel.
            if (std::abs(u - 0.5) > half_width || std::abs(v - 0.5) > half_height)
                *opacity = 0;
        }
    }
}

} // namespace ov::pdf
