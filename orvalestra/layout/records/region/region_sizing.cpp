/*
 * Computes scales, centring offsets and crops that fit a picture to a box, a sheet or a border,
 * and the step of a keyboard-style nudge. The fits compare the ratios of the two sides: taking the
 * smaller keeps the whole picture, taking the larger fills the target and crops the overhang
 * evenly on both sides. Natural sizes and border sizes are divisors throughout, so they must not
 * be zero. Only nudge_step changes its argument; the other results depend on the inputs alone.
 */
#include "layout/records/region/region_sizing.h"

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr double kSmallestBox = 0.1;
constexpr double kAspectTolerance = 0.04;

/// The crop that keeps `kept` of the picture across, centred.
imaging::CropFractions centred_across(double kept)
{
    return {(1 - kept) / 2, 0, kept, 1};
}

imaging::CropFractions centred_down(double kept)
{
    return {0, (1 - kept) / 2, 1, kept};
}

} // namespace

ImportSizing import_sizing(const ImportSizingInput& in)
{
    ImportSizing out;
    int mode = in.ProofMode;
    double box_w = in.LockedWidth;
    double box_h = in.LockedHeight;
    bool turn_asked = in.turnAsked;
    bool turn_allowed = in.turnAllowed;
    // The first page's margins stand in only when both sides are under 0.1; a single given side
    // keeps the box as it is.
    if (in.DoCropAndZoom && box_w < kSmallestBox && box_h < kSmallestBox) {
        if (in.LayoutMode == 1)
            mode = 7;
        else if (in.LayoutMode == 0)
            mode = 6;
        box_w = in.firstPageMargins.width;
        box_h = in.firstPageMargins.height;
    }
    // Swapping the box's sides settles the turn here. Both flags must drop, or turnPending below
    // would ask for the turn a second time.
    if (turn_asked && turn_allowed) {
        std::swap(box_w, box_h);
        turn_asked = turn_allowed = false;
        out.hintsCleared = true;
    }
    const double w0 = in.naturalWidth;
    const double h0 = in.naturalHeight;
    const bool box = box_w > kSmallestBox && box_h > kSmallestBox;
    // A preset scale bypasses the whole switch, so it brings no offset and no crop.
    if (in.presetScale) {
        out.scale = *in.presetScale;
    } else {
        switch (mode) {
        case 1:
        case 4:
            if (box_w > kSmallestBox)
                out.scale = box_w / w0;
            break;
        case 2:
        case 5:
            if (box_h > kSmallestBox)
                out.scale = box_h / h0;
            break;
        case 3:
            if (box) {
                // The box is wider in proportion, so height decides: a 4 x 4 picture in a 10 x 8
                // box gets scale 2 and moveX 1.
                if (box_w / box_h > w0 / h0) {
                    out.scale = box_h / h0;
                    out.moveX = (box_w - *out.scale * w0) / 2;
                } else {
                    out.scale = box_w / w0;
                    out.moveY = (box_h - *out.scale * h0) / 2;
                }
            }
            break;
        case 6:
        case 7:
            if (box) {
                // A turn still asked for here has not been applied, so the box is measured against
                // the swapped sides. The crop stays in the unturned picture's terms, which is why
                // across and down trade places below.
                const double a = turn_asked ? h0 : w0;
                const double b = turn_asked ? w0 : h0;
                const double sx = box_w / a;
                const double sy = box_h / b;
                if (!in.DoCropAndZoom) {
                    out.scale = std::min(sx, sy);
                } else if (sy > sx) {
                    out.scale = sy;
                    // A 6 x 4 picture in a 6 x 8 box has sx 1 and sy 2; at scale 2 it is 12 wide,
                    // so 0.5 is kept, starting at 0.25.
                    const double kept = box_w / (sy * a);
                    out.crop = turn_asked ? centred_down(kept) : centred_across(kept);
                } else {
                    out.scale = sx;
                    const double kept = box_h / (sx * b);
                    out.crop = turn_asked ? centred_across(kept) : centred_down(kept);
                }
            }
            break;
        default:
            break;
        }
    }
    out.turnPending = turn_asked || (turn_allowed && mode == 0);
    out.centrePending = in.DoAutoCenter;
    // Mode 7 replaces the scale found above but leaves any crop from the switch in place.
    if (mode == 7) {
        out.scale = in.presetScale.value_or(in.presetScaleValue);
        out.turnPending = out.turnPending || turn_allowed;
    }
    return out;
}

// Fills the sheet inside its margins, each taken off twice. An 8 x 10.5 area and a 4 x 3.5 picture
// give scale 3 and keep 8 / 12 of the width; an area side of 0.1 or less gives none.
std::optional<FitToMargins> fit_to_margins(const QRectF& paper, double margin_x, double margin_y, SizeIn natural)
{
    const double w = paper.width() - 2 * margin_x;
    const double h = paper.height() - 2 * margin_y;
    if (w <= kSmallestBox || h <= kSmallestBox)
        return std::nullopt;
    const double sx = w / natural.width;
    const double sy = h / natural.height;
    if (sy > sx) {
        const double kept = w / (sy * natural.width);
        return FitToMargins{sy, centred_across(kept)};
    }
    const double kept = h / (sx * natural.height);
    return FitToMargins{sx, centred_down(kept)};
}

double nudge_step(RegionNudge& nudge, NudgeDirection direction, std::int64_t now_seconds)
{
    // Times are whole seconds, so a run of nudges ends once the stamps differ by 2 or more.
    if (now_seconds - nudge.lastNudgeTime > 1)
        nudge.nudgeRepeat = 0;
    nudge.lastNudgeTime = now_seconds;
    const auto code = static_cast<std::uint32_t>(direction);
    if (direction == NudgeDirection::Reset) {
        nudge.nudgeRepeat = 0;
        nudge.nudgeDirection = 0;
        return 0;
    }
    if (code == nudge.nudgeDirection) {
        ++nudge.nudgeRepeat;
    } else {
        nudge.nudgeDirection = code;
        nudge.nudgeRepeat = 1;
    }
    // Nudges 1 to 19 of a run step 0.05, 20 to 49 step 0.5, and later ones 1.0.
    if (nudge.nudgeRepeat < 20)
        return 0.05;
    return nudge.nudgeRepeat < 50 ? 0.5 : 1.0;
}

std::optional<std::pair<double, double>> framed_border_scales(SizeIn framed, SizeIn border, bool portrait)
{
    const double a = framed.width / framed.height;
    const double b = border.width / border.height;
    // Ratios may match as they stand or with one side turned. 4 x 6 against 5 x 7 gives 0.667 and
    // 0.714, too far apart either way, so there is no result.
    const bool direct = std::abs(a - b) < kAspectTolerance;
    if (!direct && std::abs(1 / a - b) >= kAspectTolerance)
        return std::nullopt;
    const bool border_portrait = border.height > border.width;
    const double w = framed.width;
    const double h = framed.height;
    const double bw = border.width;
    const double bh = border.height;
    if (portrait == border_portrait)
        return direct ? std::pair{w / bw, h / bh} : std::pair{h / bh, w / bw};
    return direct ? std::pair{h / bw, w / bh} : std::pair{w / bh, h / bw};
}

BorderFit fit_into_border(SizeIn picture, SizeIn border)
{
    const double picture_ratio = picture.width / picture.height;
    const double border_ratio = border.width / border.height;
    const bool landscapes = picture.width > picture.height && border.width > border.height;
    // The wider shape fills the border's width and is centred down: 4 x 2 in 8 x 8 gets scale 2
    // and offset 2. At equal ratios either branch leaves offsets of about zero.
    if (picture_ratio > border_ratio || (landscapes && picture_ratio == border_ratio)) {
        const double scale = border.width / picture.width;
        return {scale, 0, (border.height - scale * picture.height) / 2};
    }
    const double scale = border.height / picture.height;
    return {scale, (border.width - scale * picture.width) / 2, 0};
}

} // namespace ov::app
