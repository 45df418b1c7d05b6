// The transforms from a picture's profile, through the proofer, to the printer, and from the printer to the monitor.
// Every builder throws ImagingError when a profile does not give the step that is asked of it.
#pragma once

#include "imaging/profile.h"
#include "imaging/transform.h"

namespace ov::imaging {

/// How a printer with gray data tones its grays. Other printers ignore it.
struct GrayToning {
    /// Four pairs of a and b, from the paper to the darkest gray.
    std::array<std::uint16_t, 8> tint_handles{32768, 32768, 32768, 32768, 32768, 32768, 32768, 32768};
    int range_count = 3;
    std::array<float, 2> range_limits{0.333f, 0.667f};
    /// -1 to 1.
    std::optional<float> contrast;

    bool operator==(const GrayToning&) const = default;
};

/// Everything that comes after the picture's own profile.
struct ChainSettings {
    Profile printer;
    /// The device that the printer imitates.
    std::optional<Profile> proofer;
    /// A printer with gray data takes its lightnesses from this profile's round trip.
    std::optional<Profile> colorize;
    icRenderingIntent printer_intent = icPerceptual;
    icRenderingIntent proofer_intent = icRelativeColorimetric;
    GrayToning gray;
    /// The flare, 0 to 100.
    int shadow_point = 0;
    /// Quicker to build, and good enough for the screen.
    bool coarse_grid = false;

    bool operator==(const ChainSettings&) const = default;
};

/// From an embedded profile. The proofer is passed, in and out, with its own intent. Null when all profiles are one.
Transform BuildInputTransform(const Profile& embedded, const ChainSettings& settings);
/// The same with an intent of its own for the source.
Transform BuildBackgroundTransform(const Profile& source, icRenderingIntent intent, const ChainSettings& settings);
/// From an assigned profile. The printer's intent leads to the proofer, and the proofer's from there to the printer;
/// a leg between equal profiles is left out. Null when no leg remains. The colorize profile plays no part.
Transform BuildSimulationTransform(const Profile& assigned, const ChainSettings& settings);
/// The same from Lab pixels with L* 100 at 65535.
Transform BuildLabInputTransform(const ChainSettings& settings);

/// Where the pixels that go to the monitor are: in the printer's space, or (a PDF page) still in the proofer's.
enum class MonitorSource { Printer, Proofer };

/// Shows what the printer makes of its values. Every step is relative colorimetric.
Transform BuildMonitorTransform(const Profile& monitor, const ChainSettings& settings,
                                MonitorSource source = MonitorSource::Printer);
/// For one monitor, equal keys mean equal monitor transforms.
std::string GetTransformKey(const ChainSettings& settings, MonitorSource source = MonitorSource::Printer);

/// The L that comes back from the profile's device for each of the neutral lightnesses 0, 256 ... 65280.
std::array<float, 256> MakeLightnessRoundTrip(const Profile& profile, icRenderingIntent intent, GrayToning gray);

} // namespace ov::imaging
