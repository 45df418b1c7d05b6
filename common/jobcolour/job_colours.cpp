/*
 * Settles which printer profile and device space a job's page has, then plans the colours of its
 * pictures one by one. The constructor goes through all regions first, so a plan can rely on one
 * kind of ink for the page. A plan takes the picture's source colour and intent, builds the chain
 * settings from the region, fetches the chains from the cache and adds the picture's own
 * corrections last. Lookups share one map of loaded profiles, and planning adds to a list of held
 * chains, both without a lock, so calls on one object have to follow one another.
 */
#include "jobcolour/job_colours.h"

#include "platform/paths.h"
#include "platform/program.h"

#include <algorithm>
#include <fmt/core.h>

#include <set>

namespace ov::jobcolour {
namespace {

/// The engine's way of failing a job: one "Error: " line and exit code 1, which keeps the job in the queue.
template <class... Values>
[[noreturn]] void fail(fmt::format_string<Values...> reason, Values&&... values)
{
    throw ProgramError(1, "Error: " + fmt::format(reason, std::forward<Values>(values)...) + "\n");
}

using imaging::ColourSpace;
using imaging::Profile;

// Gray toning data is looked for before the colour space, so a profile that has it counts as toned
// gray whatever its space says. No printer means RGB. A space that cannot be read, or Lab, ends
// the job, and what is neither gray nor CMYK after that is taken as RGB.
DeviceSpace space_of(const NamedProfile* printer)
{
    if (!printer)
        return DeviceSpace::Rgb;
    if (printer->profile.has_gray_data())
        return DeviceSpace::TonedGray;
    const std::optional<ColourSpace> space = printer->profile.space();
    if (!space || space == ColourSpace::Lab)
        fail("{} is no printer profile.", printer->path.string());
    return space == ColourSpace::Gray   ? DeviceSpace::Gray
           : space == ColourSpace::Cmyk ? DeviceSpace::Cmyk
                                        : DeviceSpace::Rgb;
}

// The job's knots replace those that a new parameter set starts with, hence the `clear`. Both
// coordinates are held to 0 to 1, so a knot at (1.2, -0.1) becomes (1, 0). The loop counts by `x`,
// so `y` needs a value for each of its entries.
imaging::CCorrectionParams corrections_of(const JobCorrections& wanted)
{
    imaging::CCorrectionParams set;
    set.cast.ColorData = wanted.colour_wheel;
    set.cast.PastelData = wanted.pastel_wheel;
    set.cast.Saturation = wanted.saturation;
    set.tone.Mode = wanted.curve_mode == 0 ? imaging::CurveMode::Spline : imaging::CurveMode::Model;
    for (std::size_t index = 0; index < wanted.curves.size(); ++index) {
        const JobCurve& curve = wanted.curves[index];
        std::vector<imaging::Knot>& knots = set.tone.curves[index].knots;
        knots.clear();
        for (std::size_t knot = 0; knot < curve.x.size(); ++knot)
            knots.push_back({std::clamp(curve.x[knot], 0.0f, 1.0f), std::clamp(curve.y[knot], 0.0f, 1.0f)});
    }
    return set;
}

// The six values are two triples: the first three go to the shadow, the last three to the
// highlight. Without global toning the result is empty, not a toning of zeros.
std::optional<imaging::GlobalToning> toning_of(const JobToning& wanted)
{
    if (!wanted.global)
        return std::nullopt;
    const std::array<float, 6>& values = wanted.global_values;
    return imaging::GlobalToning{.shadow = {values[0], values[1], values[2]},
                                 .highlight = {values[3], values[4], values[5]},
                                 .blend = static_cast<float>(wanted.global_blend)};
}

imaging::GrayToning gray_toning_of(const JobRegionRecord& region)
{
    imaging::GrayToning gray{.contrast = region.profiles.contrast};
    std::copy(region.toning.gray_ab.begin(), region.toning.gray_ab.end(), gray.tint_handles.begin());
    // A job without the lines prints three ranges at the engine's own limits.
    if (region.toning.gray_range_count_given)
        gray.range_count = std::clamp(region.toning.gray_range_count, 0, 3);
    if (region.toning.gray_range_borders_given)
        gray.range_limits = region.toning.gray_range_borders;
    return gray;
}

// Gives the whole entry, so the intent comes from the same entry as the name. Lab has no entry of
// its own and would fall through to the RGB one, so it is sent to the input profile, as is a space
// whose entry has no name. The reference points into `profiles`.
const JobProfile& assigned_for(ColourSpace space, const JobProfiles& profiles)
{
    const JobProfile& own = space == ColourSpace::Gray   ? profiles.gray
                            : space == ColourSpace::Cmyk ? profiles.cmyk
                                                         : profiles.rgb;
    return own.name.empty() || space == ColourSpace::Lab ? profiles.input : own;
}

/// A profile loads although tags it does not need are damaged; the gateway needs the way into the printer.
void require_way_into_device(const NamedProfile* printer)
{
    icOwned<icXform_t_tag> into_device;
    if (printer && icXformGet(printer->profile.handle(), icPerceptual, icPcsToDevice, icOut(into_device)) != icOk)
        fail("the printer profile {} is damaged: it has no readable way into the printer.", printer->path.string());
}

} // namespace

JobColours::JobColours(const JobDescription& job, std::shared_ptr<ChainCache> cache)
    : cache_(cache ? std::move(cache) : std::make_shared<ChainCache>())
{
    // Regions that name the same profile get the same pointer from `find`, so each profile is
    // tested once. A null pointer may enter the set too, and passes the test.
    std::set<const NamedProfile*> checked;
    for (const JobRegionRecord& region : job.regions) {
        const NamedProfile* printer = find(region.profiles.printer);
        if (checked.insert(printer).second)
            require_way_into_device(printer);
        // For a film a gray profile gives the dot gain, and says nothing about the printer.
        const bool is_dot_gain = !region.separations.empty() && space_of(printer) == DeviceSpace::Gray;
        // A dot gain profile has been loaded and tested by now, but does not become the page's
        // printer and is not compared with it.
        if (!printer || is_dot_gain)
            continue;
        if (!printer_)
            printer_ = printer;
        // Only the kind of ink has to agree: two different CMYK profiles may share a page, a CMYK
        // and an RGB one may not.
        if (space_of(printer) != space_of(printer_))
            fail("the printer profiles {} and {} are for different inks.", printer_->path.string(),
                 printer->path.string());
    }
    // This flag has to be set before the next line, because `page_profile` reads it: for a toned
    // gray page that goes to a file it returns null, and the page's space becomes RGB.
    shows_toned_gray_ = job.header.print_to_file && space_of(printer_) == DeviceSpace::TonedGray;
    space_ = space_of(page_profile());
}

const NamedProfile* JobColours::page_profile() const
{
    return shows_toned_gray_ ? nullptr : printer_;
}

const NamedProfile* JobColours::find(const std::string& name)
{
    if (name.empty() || name == JobProfiles::kNotRecognized || name == "None")
        return nullptr;
    // Pointers to a map's elements stay valid while others are added, which `printer_` and the
    // callers rely on; a vector or an erased entry would break that. A profile that fails to load
    // throws before anything is stored under its name.
    if (!profiles_.contains(name)) {
        const std::filesystem::path path = locate_profile(name);
        try {
            profiles_.emplace(name, NamedProfile{path, Profile::from_file(path)});
        } catch (const imaging::ImagingError& error) {
            fail("{}.", error.what());
        }
    }
    return &profiles_.at(name);
}

// A film's gray profile is returned here as the block's own, although the constructor passes over
// it for the page.
const NamedProfile* JobColours::printer_of(const JobRegionRecord& region)
{
    const NamedProfile* own = find(region.profiles.printer);
    return own ? own : printer_;
}

// The order of the cases decides. Drawn pictures get the standard profile of their space even if
// they carry another, and Lab needs no profile. A carried profile comes next, and only then the
// one that the job assigns to the space, which may be none.
std::pair<imaging::SourceColour, int> JobColours::source_of(const JobRegionRecord& region,
                                                            const PictureSamples& samples)
{
    const JobProfiles& profiles = region.profiles;
    if (samples.origin == PictureSamples::Drawn)
        return {{samples.space, Profile::standard(samples.space), true}, profiles.input.intent};
    if (samples.space == ColourSpace::Lab)
        return {{samples.space}, profiles.input.intent};
    if (!samples.profile.empty()) {
        const Profile carried = Profile::from_bytes(samples.profile);
        if (samples.origin == PictureSamples::File)
            return {{samples.space, carried, true}, profiles.embedded_intent};
        const NamedProfile* proofer = find(profiles.proofer.name);
        // Drawn pictures and files have returned by now, so this is a PDF page. If it was rendered
        // to the proofer's profile, its colours are the proof's, and the way on to the printer
        // takes the proofer's intent.
        const bool is_proof = proofer && proofer->profile == carried;
        return {{samples.space, carried, true}, is_proof ? profiles.proofer.intent : profiles.input.intent};
    }
    const JobProfile& assigned = assigned_for(samples.space, profiles);
    const NamedProfile* found = find(assigned.name);
    return {{samples.space, found ? std::optional(found->profile) : std::nullopt}, assigned.intent};
}

std::optional<imaging::ChainSettings> JobColours::settings_for(const JobRegionRecord& region, int intent,
                                                               bool with_proofer)
{
    constexpr int kStrongestFlare = 100;
    const NamedProfile* printer = printer_of(region);
    if (!printer)
        return std::nullopt;
    // The shadow point is bounded from above only: 130 becomes 100, while 40 stays 40.
    imaging::ChainSettings settings{.printer = printer->profile,
                                    .printer_intent = static_cast<icRenderingIntent>(intent),
                                    .proofer_intent = static_cast<icRenderingIntent>(region.profiles.proofer.intent),
                                    .shadow_point = std::min(region.toning.black_point, kStrongestFlare)};
    // PDF pages come without the proofer, as the converter has already taken them to their profile
    // and a second pass would proof them twice. A proofer name that stands for no profile leaves
    // the setting empty.
    if (const NamedProfile* proofer = with_proofer ? find(region.profiles.proofer.name) : nullptr)
        settings.proofer = proofer->profile;
    if (printer->profile.has_gray_data()) {
        settings.gray = gray_toning_of(region);
        if (const NamedProfile* colorize = find(region.profiles.colorize_profile))
            settings.colorize = colorize->profile;
    }
    return settings;
}

ColourPlan JobColours::chains_for(const imaging::SourceColour& source,
                                  const std::optional<imaging::ChainSettings>& settings)
{
    ColourPlan plan{.chain = cache_->printer_chain({source, settings}), .settings = settings};
    // The settings are present here: the flag is set only when the page has a toned gray printer,
    // and `printer_of` then falls back on that one.
    if (shows_toned_gray_)
        plan.display = cache_->monitor_chain({Profile::standard(ColourSpace::Rgb), *settings});
    // The picture's corrections are left out of the comparison, as `plan` fills them in after this
    // function. A hundred pictures with equal chains and settings therefore add one entry.
    const bool known = std::any_of(held_.begin(), held_.end(), [&](const ColourPlan& held) {
        return held.chain == plan.chain && held.display == plan.display && held.settings == plan.settings;
    });
    if (!known)
        held_.push_back(plan);
    return plan;
}

// The source comes first because its intent goes into the settings. The corrections stay outside
// the chain, so pictures that differ in nothing else can share one.
ColourPlan JobColours::plan(const JobRegionRecord& region, const PictureSamples& samples)
{
    const auto [source, intent] = source_of(region, samples);
    ColourPlan plan = chains_for(source, settings_for(region, intent, samples.origin != PictureSamples::PdfPage));
    plan.picture = {corrections_of(region.corrections), toning_of(region.toning), samples.eight_bits};
    return plan;
}

} // namespace ov::jobcolour
