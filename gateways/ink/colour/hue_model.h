// The hue model cuts the cube of cyan, magenta and yellow into 24 wedges around its gray axis, and within each maps
// colours linearly. It holds back ink where two or three colours meet.
#pragma once

#include <array>

namespace ov::ink {

inline constexpr int kHueSteps = 24;

/// Cyan, magenta and yellow.
using Cmy = std::array<float, 3>;

/// What each pure hue becomes, four to an edge of the cube: red, yellow (4), green, cyan (12), blue, magenta (20).
using HueRamps = std::array<Cmy, kHueSteps>;

/// A pure primary stays as it is, a secondary gets `secondary` of both its colours, and the ramps between are straight.
HueRamps make_vertex_ramps(float secondary);
/// The ramps hold back later, green less and blue more.
HueRamps make_vertex_ramps_shaped(float secondary);

/// For each wedge and each colour that comes out, the weights of the three that go in. White stays white.
using HueModel = std::array<std::array<Cmy, 3>, kHueSteps>;

/// `full_corner` is what becomes of each colour when all three are full.
HueModel build_hue_model(const HueRamps& ramps, float full_corner);

} // namespace ov::ink
