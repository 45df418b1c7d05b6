/*
 * Builds colour transforms by collecting profile steps in a Chain and combining them into one. The
 * Build functions decide which legs are needed and with what intent; helpers fetch the steps, and
 * Chain::add throws for one that is missing. Steps alternate between device and connection space,
 * each starting where the one before it ended, so their order cannot be changed freely. Gray
 * toning goes with the printer's steps, while the colorize profile's lightnesses enter only
 * through from_embedded.
 */
#include "imaging/chains.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace ov::imaging {

namespace {

using Step = icOwned<icXform_t_tag>;
using LightnessTable = std::array<float, 256>;

constexpr std::uint16_t kNeutral = 32768;

// These give null when the profile has no such step.

Step plain_step(const Profile& profile, icRenderingIntent intent, icTransType direction)
{
    Step step;
    icXformGet(profile.handle(), intent, direction, icOut(step));
    return step;
}

Step toned_step(const Profile& profile, icRenderingIntent intent, icTransType direction, const GrayToning& gray)
{
    Step step;
    // The contrast goes in as a flag and a value, so that a contrast of 0 stays distinct from
    // none.
    icXformGet(profile.handle(), intent, direction, gray.tint_handles.data(), gray.range_count,
               gray.range_limits.data(), icOut(step), gray.contrast.has_value(), gray.contrast.value_or(0));
    return step;
}

// Sends 256 neutral grays from Lab to the profile's device and back, and keeps the L that returns,
// on the 16-bit scale. Gives nothing when a step is missing, the input is not Lab or the two steps
// disagree on the number of device channels.
std::optional<LightnessTable> lightness_round_trip(const Profile& profile, icRenderingIntent intent, GrayToning gray)
{
    // `gray` is a copy, so the caller keeps its contrast; the round trip is measured without one.
    gray.contrast.reset();
    const Transform to_device = toned_step(profile, intent, icPcsToDevice, gray);
    const Transform to_pcs = toned_step(profile, intent, icDeviceToPcs, gray);
    // The buffers below rely on this: three values a pixel on the Lab side, outChannels on the
    // device side, and a second step that reads exactly what the first one wrote.
    if (!to_device || !to_pcs || to_device->inSpace != 'Lab ' || to_device->outChannels != to_pcs->inChannels)
        return std::nullopt;

    LightnessTable table;
    // a and b stay at the neutral value; only the L of each triple is filled in below. The last
    // entry gets 255 * 256 = 65280, which still fits 16 bits.
    std::vector<std::uint16_t> lab(table.size() * 3, kNeutral);
    std::vector<std::uint16_t> device(table.size() * to_device->outChannels);
    for (std::size_t i = 0; i < table.size(); ++i)
        lab[3 * i] = static_cast<std::uint16_t>(i * 256);
    EvaluateRow16To16(to_device, lab, device);
    // The results overwrite the Lab input, which is no longer needed.
    EvaluateRow16To16(to_pcs, device, lab);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = lab[3 * i];
    return table;
}

/// With the colorize profile's lightnesses, where it applies and gives any.
Step colorized_printer_step(const ChainSettings& settings)
{
    const GrayToning& gray = settings.gray;
    const icRenderingIntent intent = settings.printer_intent;
    const bool colorized = settings.printer.has_gray_data() && settings.colorize;
    const auto lightnesses = colorized ? lightness_round_trip(*settings.colorize, intent, gray) : std::nullopt;
    // A colorize profile that gives no table is passed over without an error. If the printer lacks
    // the step itself, the null goes back to the caller and Chain::add reports it.
    if (!lightnesses)
        return toned_step(settings.printer, intent, icPcsToDevice, gray);

    Step step;
    // This call takes no contrast and the table was made without one, so gray.contrast has no
    // effect on a colorized step.
    icXformGet(settings.printer.handle(), intent, icPcsToDevice, gray.tint_handles.data(), gray.range_count,
               gray.range_limits.data(), lightnesses->data(), icOut(step));
    return step;
}

// Holds the steps in the order in which pixels pass through them. The raw pointers form the
// contiguous array that the combining calls take, and the owners keep those steps alive as long as
// the chain; the two vectors grow together.
class Chain {
public:
    bool empty() const { return steps_.empty(); }

    /// Throws `failure` for a missing step.
    void add(Step step, const std::string& failure)
    {
        if (!step)
            throw ImagingError(failure);
        // The pointer is taken before the move hands the step over to owners_.
        steps_.push_back(step.get());
        owners_.push_back(std::move(step));
    }

    Transform combine(const ChainSettings& settings) const
    {
        Step result;
        const int code = icCombineXforms(size(), steps_.data(), icOut(result), settings.shadow_point, nullptr, nullptr,
                                         nullptr, settings.coarse_grid ? icCombineCoarseGrid : 0);
        return checked(code, std::move(result));
    }

    // For a chain that begins in the connection space. The shadow point and the coarse grid do not
    // reach this call.
    Transform combine_from_lab() const
    {
        Step result;
        int misfit = 0;
        const int code = icBuildLabXform(size(), steps_.data(), icOut(result), &misfit);
        return checked(code, std::move(result));
    }

private:
    int size() const { return static_cast<int>(steps_.size()); }

    static Transform checked(int code, Step result)
    {
        if (code != icOk)
            throw ImagingError(fmt::format("the profiles cannot be combined (error {})", code));
        return result;
    }

    std::vector<icXform_t_tag*> steps_;
    std::vector<Step> owners_;
};

std::string bad_profile(std::string_view role, const Profile& profile)
{
    return fmt::format("Bad {} profile {}.", role, profile.name());
}

// `intent` governs only the leg out of the source; the way into and out of the proofer uses the
// proofer's intent, and the last leg the printer's. `purpose` is appended directly to the
// messages, so it is empty or starts with a space.
Transform from_embedded(const Profile& source, icRenderingIntent intent, const ChainSettings& settings,
                        std::string_view purpose)
{
    // Without a proofer, value_or(source) makes the second test hold. The colorize profile is not
    // looked at, so the result is null here even when one is set.
    if (source == settings.printer && settings.proofer.value_or(source) == source)
        return nullptr;

    const auto failure = [&](std::string_view step) { return fmt::format("Can't get {} transform{}", step, purpose); };
    Chain chain;
    chain.add(plain_step(source, intent, icDeviceToPcs), failure("embedded profile"));
    // This round trip is made even when the proofer equals the printer, whereas add_proofing
    // leaves it out in that case.
    if (const auto& proofer = settings.proofer) {
        chain.add(plain_step(*proofer, settings.proofer_intent, icPcsToDevice), failure("proofer profile output"));
        chain.add(plain_step(*proofer, settings.proofer_intent, icDeviceToPcs), failure("proofer profile input"));
    }
    chain.add(colorized_printer_step(settings), failure("printer profile output"));
    return chain.combine(settings);
}

void add_printer(Chain& chain, const ChainSettings& settings, icRenderingIntent intent, icTransType direction)
{
    chain.add(toned_step(settings.printer, intent, direction, settings.gray), bad_profile("printer", settings.printer));
}

void add_proofer(Chain& chain, const ChainSettings& settings, icRenderingIntent intent, icTransType direction)
{
    chain.add(plain_step(*settings.proofer, intent, direction), bad_profile("proofer", *settings.proofer));
}

/// From the connection space to the first device on the way: the proofer if there is one, else the printer.
void add_first_device(Chain& chain, const ChainSettings& settings)
{
    (settings.proofer ? add_proofer : add_printer)(chain, settings, settings.printer_intent, icPcsToDevice);
}

/// From that device on to the printer.
void add_proofing(Chain& chain, const ChainSettings& settings)
{
    // On entry the pixels are on the proofer, or on the printer when there is none. When both are
    // the same profile they have already arrived.
    if (!settings.proofer || settings.proofer == settings.printer)
        return;
    add_proofer(chain, settings, settings.proofer_intent, icDeviceToPcs);
    add_printer(chain, settings, settings.proofer_intent, icPcsToDevice);
}

} // namespace

Transform BuildInputTransform(const Profile& embedded, const ChainSettings& settings)
{
    return from_embedded(embedded, settings.printer_intent, settings, "");
}

Transform BuildBackgroundTransform(const Profile& source, icRenderingIntent intent, const ChainSettings& settings)
{
    return from_embedded(source, intent, settings, " for background image");
}

Transform BuildSimulationTransform(const Profile& assigned, const ChainSettings& settings)
{
    Chain chain;
    // With assigned profile A, proofer P and printer R the steps are A in, P out, P in and R out.
    // If A equals P, the first two drop out; if there is no proofer and A equals R, none remain.
    if (assigned != settings.proofer.value_or(settings.printer)) {
        chain.add(plain_step(assigned, settings.printer_intent, icDeviceToPcs), bad_profile("input", assigned));
        add_first_device(chain, settings);
    }
    add_proofing(chain, settings);
    // An empty chain means that the pixels need no change, so it is not passed on to be combined.
    return chain.empty() ? nullptr : chain.combine(settings);
}

Transform BuildLabInputTransform(const ChainSettings& settings)
{
    Chain chain;
    // This adds a step or throws, so the chain is not empty at the end and needs no test as in
    // BuildSimulationTransform.
    add_first_device(chain, settings);
    add_proofing(chain, settings);
    return chain.combine_from_lab();
}

Transform BuildMonitorTransform(const Profile& monitor, const ChainSettings& settings, MonitorSource source)
{
    Chain chain;
    // Without a proofer, a request for the proofer's space is treated as one for the printer's.
    // GetTransformKey tests the same condition, and the two have to stay alike.
    if (source == MonitorSource::Proofer && settings.proofer) {
        add_proofer(chain, settings, icRelativeColorimetric, icDeviceToPcs);
        add_printer(chain, settings, icRelativeColorimetric, icPcsToDevice);
    }
    add_printer(chain, settings, icRelativeColorimetric, icDeviceToPcs);
    chain.add(plain_step(monitor, icRelativeColorimetric, icPcsToDevice), bad_profile("monitor", monitor));
    return chain.combine(settings);
}

// The intents and the colorize profile are absent from the key because BuildMonitorTransform reads
// neither.
std::string GetTransformKey(const ChainSettings& settings, MonitorSource source)
{
    // Profiles of one file name may differ, so each goes by its digest too.
    const auto named = [](const Profile& profile) {
        return fmt::format("{}#{:016x}", profile.name(), profile.digest());
    };
    std::string key = source == MonitorSource::Proofer && settings.proofer
                          ? fmt::format("BBackWithPDFProofer:{}->", named(*settings.proofer))
                          : "BBack:";
    key += fmt::format("{}->Monitor;MonBlackPt:{};", named(settings.printer), settings.shadow_point);

    const GrayToning& gray = settings.gray;
    // Counts of 0 and 1 both have no limits, and tone differently.
    key += fmt::format("Ranges:{};", gray.range_count);
    if (gray.contrast)
        key += fmt::format("Contrast:{:g};", *gray.contrast);
    // Three ranges have two limits, so the defaults add "Tint[0]:0.333;Tint[1]:0.667;". A count of
    // 0 makes the bound -1 and the loop does not run; a count above 3 stops at the two stored
    // limits.
    for (int i = 0; i < std::min<int>(gray.range_count - 1, gray.range_limits.size()); ++i)
        key += fmt::format("Tint[{}]:{:g};", i, gray.range_limits[i]);
    key += "ABs:";
    for (const std::uint16_t handle : gray.tint_handles)
        key += fmt::format("{},", handle);
    // The handles are a fixed array of eight, so the key ends in a comma here, and that comma
    // becomes the closing semicolon.
    key.back() = ';';
    return key;
}

// Where colorized_printer_step passes over a profile that gives no table, this function throws.
std::array<float, 256> MakeLightnessRoundTrip(const Profile& profile, icRenderingIntent intent, GrayToning gray)
{
    const auto table = lightness_round_trip(profile, intent, gray);
    if (!table)
        throw ImagingError(bad_profile("colorize", profile));
    return *table;
}

} // namespace ov::imaging
