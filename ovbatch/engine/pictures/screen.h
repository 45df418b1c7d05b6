// The clustered-dot screen that turns a separation plane into a film for screen printing.
#pragma once

#include "ovbatch/engine/geometry.h"

#include <vector>

namespace ov::engine {

enum class DotShape { Round, Square, Ellipse, Line };

/// From the number that a job carries.
DotShape dot_shape(int code);

struct ScreenSettings {
    DotShape shape = DotShape::Round;
    /// The frequency in lines for each dot of the page.
    double lines_per_dot = 0;
    /// Counter-clockwise on the page.
    double angle_degrees = 0;
};

/// Keeps frequency and angle exactly. Never changes once it is made, so threads may share it.
class Screen {
public:
    explicit Screen(const ScreenSettings& settings);

    /// Whether the dot at column `x`, row `y` is black for this amount of ink: none is for 0, all are for 65535.
    bool is_inked(int x, int y, std::uint16_t ink) const;

private:
    /// Cells along the screen's two axes for one dot to the right.
    double cosine_;
    double sine_;
    /// The order in which the places of one cell turn black.
    std::vector<std::uint16_t> thresholds_;
};

} // namespace ov::engine
