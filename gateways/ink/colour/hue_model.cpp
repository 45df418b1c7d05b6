/*
 * Describes what 24 pure hues should become and turns that into three weights per output colour
 * for each wedge. A wedge is spanned by two neighbouring hues and the corner where all three
 * colours are full. The weights are solved so that these three points land on the wanted amounts,
 * and neighbouring wedges agree on the hue they share.
 */
#include "gateways/ink/colour/hue_model.h"

#include "gateways/ink/inks.h"
#include "numerics/matrix.h"

namespace ov::ink {

namespace {

constexpr int kStepsPerEdge = 4;
/// The hues of pure cyan, magenta and yellow.
constexpr int kPrimaryHues[] = {12, 20, 4};

/// A colour's amount at one to seven hues from its primary. It is gone at the next primary.
using Flank = std::array<float, 2 * kStepsPerEdge - 1>;

void set_ramp(HueRamps& ramps, Ink colour, const Flank& before, const Flank& after)
{
    const int peak = kPrimaryHues[colour];
    ramps[peak][colour] = 1;
    for (int distance = 1; distance <= std::ssize(before); ++distance) {
        // Adding a full turn keeps the index from going negative: yellow peaks at 4, so distance 7
        // before it is hue 21.
        ramps[(peak + kHueSteps - distance) % kHueSteps][colour] = before[distance - 1];
        ramps[(peak + distance) % kHueSteps][colour] = after[distance - 1];
    }
}

Flank shaped_flank(float overlap)
{
    const float near = 1 - 0.05f * overlap;
    const float middle = 1 - 0.15f * overlap;
    const float far = 1 - 0.3f * overlap;
    // The fourth entry is the secondary. Beyond it the plain fall of 0.75, 0.5 and 0.25 is scaled
    // by the same factors in reverse; an overlap of 0.2 gives 0.8, then 0.705, 0.485 and 0.2475.
    return {near, middle, far, 1 - overlap, 0.75f * far, 0.5f * middle, 0.25f * near};
}

} // namespace

HueRamps make_vertex_ramps(float secondary)
{
    const float step = (1 - secondary) / kStepsPerEdge;
    const Flank flank{1 - step,          1 - 2 * step,     1 - 3 * step,     secondary,
                      0.75f * secondary, 0.5f * secondary, 0.25f * secondary};
    HueRamps ramps{};
    for (const Ink colour : {Cyan, Magenta, Yellow})
        set_ramp(ramps, colour, flank, flank);
    return ramps;
}

HueRamps make_vertex_ramps_shaped(float secondary)
{
    const Flank red = shaped_flank(1 - secondary);
    const Flank green = shaped_flank((1 - secondary) * 17 / 20);
    const Flank blue = shaped_flank((1 - secondary) * 28 / 20);
    HueRamps ramps{};
    // Two colours that meet in a secondary share its flank, so both have the same amount there.
    set_ramp(ramps, Yellow, red, green);
    set_ramp(ramps, Cyan, green, blue);
    set_ramp(ramps, Magenta, blue, red);
    return ramps;
}

HueModel build_hue_model(const HueRamps& ramps, float full_corner)
{
    // Ramps that hold nothing back are the pure hues themselves.
    const HueRamps hues = make_vertex_ramps(1);
    HueModel model;
    for (int step = 0; step < kHueSteps; ++step) {
        const int next = (step + 1) % kHueSteps;
        const numerics::Matrix corners{{hues[step][Cyan], hues[step][Magenta], hues[step][Yellow]},
                                       {hues[next][Cyan], hues[next][Magenta], hues[next][Yellow]},
                                       {1, 1, 1}};
        for (const Ink colour : {Cyan, Magenta, Yellow}) {
            // The solver starts from the wanted amounts at the three corners and leaves the
            // weights in their place.
            model[step][colour] = {ramps[step][colour], ramps[next][colour], full_corner};
            numerics::solve_linear(corners, model[step][colour]);
        }
    }
    return model;
}

} // namespace ov::ink
