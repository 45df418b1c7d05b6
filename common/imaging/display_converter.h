// Display converters: a colour chain sampled once on a regular grid of source colours, and then any 8-bit or 16-bit
// pixel taken to three output bytes by piecewise-affine interpolation inside one simplex of its grid cell. The
// coefficients of every simplex are solved when the converter is made, so a pixel costs a few table reads and three
// short dot products, and no colour transform runs per pixel.
#pragma once

#include "imaging/colour_pipeline.h"
#include "imaging/transform.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace ov::imaging {

/// Never changes once it is made, so threads may share it.
class CBlowBack {
public:
    virtual ~CBlowBack() = default;

    /// Writes three bytes a pixel, in the order of the grid outputs, and a fourth of 255 unless `NoAlpha` is set.
    /// The pixel count is that of `in`; throws std::out_of_range when `out` is too short for it.
    virtual void Convert8(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) const = 0;
    /// Only the high byte of every sample counts, so a 16-bit pixel converts as the 8-bit pixel of its high bytes.
    virtual void Convert16(std::span<const std::uint16_t> in, std::span<std::uint8_t> out) const = 0;
    virtual std::unique_ptr<CBlowBack> Clone() const = 0;

    virtual int channels() const = 0;
    int GridPoints() const { return grid_points_; }
    int output_bytes() const { return NoAlpha ? 3 : 4; }

    bool NoAlpha = false;

protected:
    explicit CBlowBack(int grid_points) : grid_points_(grid_points) {}

private:
    int grid_points_;
};

/// Grid outputs: three values from 0 to 255 for each of the n^channels grid points, channel 0 of the grid varying
/// fastest. All throw std::invalid_argument for a grid of another size or fewer than two points an axis.
std::unique_ptr<CBlowBack> CBlowBack_Gray(int grid_points, std::span<const float> grid_outputs);
std::unique_ptr<CBlowBack> CBlowBack_RGB(int grid_points, std::span<const float> grid_outputs);
std::unique_ptr<CBlowBack> CBlowBack_CMYK(int grid_points, std::span<const float> grid_outputs);

/// Grid points an axis for a picture of this many channels: 256 for gray, 11 for RGB, 10 for CMYK.
int display_grid_points(int channels);

/// The 16-bit source values of every grid point, channel 0 varying fastest: i x 65535 / (n - 1) on each axis.
std::vector<std::uint16_t> display_grid_samples(int channels, int grid_points);

/// Takes 16-bit source pixels to three bytes each, blue first. It may change its input, and may write nothing.
using GridChain = std::function<void(std::span<std::uint16_t> samples, std::span<std::uint8_t> blue_green_red)>;

/// The converter of a chain for pictures of 1, 3 or 4 channels. Every grid point starts out as its own colour taken
/// as it stands (CMYK as inks on white), so that a chain that is missing, or writes nothing, shows the picture
/// unmanaged rather than whatever the memory held.
std::unique_ptr<CBlowBack> MakeDisplayConverter(int channels, const GridChain& chain);

/// A picture's colours as the screen shows them printed: its corrections and its printer chain, then from the
/// printer's values to the monitor.
GridChain DisplayChain(std::shared_ptr<const ColourPipeline> pipeline, Transform monitor);

} // namespace ov::imaging
