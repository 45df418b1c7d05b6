// How a region is first sized from the import settings, fitted to a page less its margins, nudged with the keyboard
// and fitted into a border.
#pragma once

#include "layout/records/region/region_tiling.h"

#include <QRectF>

#include <cstdint>
#include <optional>

namespace ov::app {

/// The preferences and picture facts that a new region's first size depends on.
struct ImportSizingInput {
    int ProofMode = 0;
    int LayoutMode = 0;
    double LockedWidth = 0;
    double LockedHeight = 0;
    bool DoCropAndZoom = false;
    bool DoAutoCenter = false;
    /// The first page's margins rectangle, in inches: the box when cropping and zooming without a box of its own.
    SizeIn firstPageMargins;
    double naturalWidth = 0;
    double naturalHeight = 0;
    /// The description asks for a quarter turn; it allows one.
    bool turnAsked = false;
    bool turnAllowed = false;
    std::optional<double> presetScale;
    /// Applied by mode 7 at the end even when the description does not ask for it.
    double presetScaleValue = 1;
};

struct ImportSizing {
    /// Unset where the scale stays.
    std::optional<double> scale;
    std::optional<imaging::CropFractions> crop;
    /// A move from the region's present position, in inches.
    double moveX = 0;
    double moveY = 0;
    bool turnPending = false;
    bool centrePending = false;
    /// Both turn hints were set, so the box was turned and the hints are spent.
    bool hintsCleared = false;
};

ImportSizing import_sizing(const ImportSizingInput& in);

struct FitToMargins {
    double scale = 1;
    imaging::CropFractions crop;
};

/// Fills `paper` (inches) less `margin_x` and `margin_y` on each side uniformly with a picture of `natural` inches,
/// cropping what overflows. None when the margins leave 0.1 inch or less.
std::optional<FitToMargins> fit_to_margins(const QRectF& paper, double margin_x, double margin_y, SizeIn natural);

enum class NudgeDirection : std::uint32_t { Reset = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

/// The keyboard's memory of the last nudges.
struct RegionNudge {
    std::uint32_t nudgeDirection = 0;
    int nudgeRepeat = 0;
    /// In whole seconds.
    std::int64_t lastNudgeTime = 0;

    bool operator==(const RegionNudge&) const = default;
};

/// The step of one more nudge in `direction` at `now_seconds`, in inches: small at first and growing while the key
/// repeats; 0 for a reset.
double nudge_step(RegionNudge& nudge, NudgeDirection direction, std::int64_t now_seconds);

/// The border's scales that make it span a framed picture of `framed` inches (scaled and cropped); none when their
/// aspects differ too much. `portrait` tells whether the unscaled cropped picture is taller than wide.
std::optional<std::pair<double, double>> framed_border_scales(SizeIn framed, SizeIn border, bool portrait);

struct BorderFit {
    double scale = 1;
    double moveX = 0;
    double moveY = 0;
};

/// The scale and move that put a picture of `picture` inches (unscaled, cropped) into a border of `border` inches,
/// keeping its proportions.
BorderFit fit_into_border(SizeIn picture, SizeIn border);

} // namespace ov::app
