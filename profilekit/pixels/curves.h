// The stage that sends each channel through a table of its own, with linear interpolation.
#pragma once

#include "profilekit/pixels/block.h"
#include "profilekit/profile/tone_curve.h"

namespace ov::profilekit {

class Curves final : public Stage {
public:
    /// The last entry of each table stands for the sample `top`; above that its last interval is continued.
    explicit Curves(std::vector<std::vector<float>> tables, int top = kFullScale);
    explicit Curves(const std::vector<Table>& tables, int top = kFullScale);

    void apply(Block& block) const override;

    /// True when every table is a straight ramp, so that the stage only limits its values to the 16-bit range.
    bool only_limits() const;

    /// The same curves as 16-bit tables that span 0 to 65535.
    std::vector<Table> resampled(std::size_t entries) const;

private:
    struct Channel {
        std::vector<float> table;
        float scale;
        bool is_identity;
    };

    std::vector<Channel> channels_;
    int top_;
};

} // namespace ov::profilekit
