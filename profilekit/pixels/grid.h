// The stage that interpolates in a colour grid.
#pragma once

#include "profilekit/pixels/block.h"
#include "profilekit/profile/tone_curve.h"

namespace ov::profilekit {

enum class Interpolation {
    /// Among the corners on the path that crosses a cell along the inputs in order of falling fraction: four of them
    /// for three inputs, five for four. Grids with other input counts are multilinear all the same.
    Simplex,
    /// Among all the corners of a cell.
    Multilinear,
};

class Grid final : public Stage {
public:
    /// `points` along each input, the first varying slowest in `values`.
    Grid(const std::vector<int>& points, int outputs, const Table& values, Interpolation interpolation);

    void apply(Block& block) const override;

    struct Axis {
        int points;
        int stride; ///< in values
        float scale;
    };

private:
    std::vector<Axis> axes_;
    int outputs_;
    std::vector<float> values_;
    bool by_simplex_;
};

} // namespace ov::profilekit
