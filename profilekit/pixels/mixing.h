// The stages that make channels out of other channels by linear arithmetic.
#pragma once

#include "profilekit/pixels/block.h"
#include "profilekit/profile/lut_tag.h"

namespace ov::profilekit {

class MatrixStage final : public Stage {
public:
    explicit MatrixStage(const AffineMatrix& matrix) : matrix_(matrix) {}
    void apply(Block& block) const override;
    std::optional<AffineMatrix> affine() const override { return matrix_; }

private:
    AffineMatrix matrix_;
};

/// Makes the first channels out of a single one, which is limited to the 16-bit range before.
class Spread final : public Stage {
public:
    struct Line {
        float factor = 1;
        float offset = 0;
    };

    Spread(int source, std::vector<Line> outputs) : source_(source), outputs_(std::move(outputs)) {}
    void apply(Block& block) const override;

private:
    int source_;
    std::vector<Line> outputs_;
};

} // namespace ov::profilekit
