// All that is needed to render one picture, settled when the page is planned.
#pragma once

#include "imaging/scale_taps.h"
#include "imaging/sharpener.h"
#include "jobcolour/job_colours.h"
#include "ovbatch/engine/pictures/converter.h"
#include "ovbatch/engine/pictures/screen.h"

#include <variant>

namespace ov::engine {

// The colour plan is shared with the layout program's previews, so that the print is what the screen shows.
using jobcolour::ColourPlan;
using jobcolour::DevicePixel;
using jobcolour::DeviceSpace;
using jobcolour::DeviceTraits;
using jobcolour::JobColours;
using jobcolour::kFullScale;
using jobcolour::kNoTint;
using jobcolour::NamedProfile;
using jobcolour::PictureSamples;
using jobcolour::traits_of;

enum class AlphaUse {
    /// The picture has none, or it is not wanted.
    None,
    /// The colour samples are the picture's own.
    Straight,
    /// The colour samples are already mixed with the paper.
    OverPaper,
};

struct Picture {
    Decoding decoding;
    /// The pixels of the stream that are used, and how they are turned.
    Area crop;
    Orientation orientation;
    /// The part of the placed picture that they fill: all of it, unless the converter has left out what cannot show.
    Area fills;
    /// The part that shows on the page.
    Area shown;

    std::optional<imaging::Sharpening> sharpening;
    imaging::ScaleMode scale_mode = imaging::ScaleMode::Interpolating;
    /// A separation plane is screened into a film.
    std::variant<ColourPlan, ScreenSettings> finish;
    AlphaUse alpha = AlphaUse::None;
    /// For a picture whose alpha is not used.
    std::uint16_t opacity = kFullScale;

    bool uses_alpha() const { return alpha != AlphaUse::None; }
    bool is_opaque() const { return !uses_alpha() && opacity == kFullScale; }
};

} // namespace ov::engine
