/*
 * Turns the colour state of a region into the colour part of a job record, and turns a job's
 * corrections and profile names back into the program's own types. ColourRecordOf is the centre:
 * it clears the record's profiles and corrections, then has the function for the asked block name
 * the profiles through a Names helper that reads the region and the job's context, and adds
 * toning. A profile whose file is not found travels as the kNotRecognized mark, which the callers
 * test before they write a name. PreviewRecordOf takes the same route and afterwards swaps bare
 * file names for paths. No state is kept between calls.
 */
#include "colour/model/job_colour_record.h"

#include "colour/core/profile_info.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace ov::app {
namespace {

constexpr std::int32_t kPdfPageKind = 3;
constexpr int kRgbChannels = 3;
constexpr int kCmykChannels = 4;
// Positions in the region's pdfIntents array. The order is that array's layout, so moving an
// enumerator would pair a PDF profile with another one's intent.
enum PdfIntent : std::size_t { kPdfRgbIntent, kPdfCmykIntent, kPdfGrayIntent, kPdfEmbeddedIntent };

/// A rendering intent outside the four counts as the first.
int IntentOf(std::int32_t intent)
{
    return intent >= 0 && intent <= 3 ? intent : 0;
}

std::string NotRecognized()
{
    return std::string(JobProfiles::kNotRecognized);
}

/// The file name of the profile when its file is there, else the mark of a profile the engine cannot find.
std::string RecognisedName(const CProfileInfo& profile)
{
    return profile.CopyFileName().value_or(NotRecognized());
}

bool IsPdfPage(const RegionState& region)
{
    return region.source.description.sourceKind == kPdfPageKind;
}

/// Text, and the drawn shape of a template background or a boundary: content the program draws in sRGB.
bool IsDrawnContent(const RegionState& region)
{
    const RegionFlags& flags = region.flags;
    // Text counts by its flag alone, while a template background or a boundary counts only when
    // its framing holds a drawing. The answer decides whether Proofer may fall back to the
    // well-known RGB profile.
    return flags.has(RegionFlag::Text) ||
           ((flags.has(RegionFlag::TemplateBackground) || flags.has(RegionFlag::Boundary)) &&
            !region.framing.drawing().isEmpty());
}

// Names profiles for one region and one context. It holds both by reference, so it must not
// outlive the call that made it.
struct Names {
    const RegionState& region;
    const JobColourContext& context;

    /// A full path where this computer's engine takes one.
    std::string FullPath(const CProfileInfo& profile) const
    {
        // For a remote printer "/a/b/x.icc" becomes "x.icc"; otherwise the path is returned whole.
        // Unlike RecognisedName this does not look whether the file is there, so a missing file is
        // still named here.
        return context.remotePrinter ? std::filesystem::path(profile.path).filename().string() : profile.path;
    }

    std::string Printer(bool full_path_for_media) const
    {
        // A printer driven through the system's driver gets the FullPath form in every block. A
        // catalogue that lists media asks for it only where the caller passes true, which the
        // image block alone does; the rest get a file name or the mark.
        const CProfileInfo& output = region.colour.outputProfile;
        if (context.systemDriverPrinter || (full_path_for_media && context.catalogueListsMedia))
            return FullPath(output);
        return RecognisedName(output);
    }

    /// The lines of an assigned source profile; nothing when it is not recognised.
    void Input(const CProfileInfo& input, int channels, int intent, JobProfiles& profiles) const
    {
        // An invalid record is treated like a missing file: nothing is written and the entries
        // keep what they had. The input's own intent is therefore the caller's to set beforehand.
        const std::string name = input.valid ? RecognisedName(input) : NotRecognized();
        if (name == JobProfiles::kNotRecognized)
            return;
        profiles.input.name = name;
        // The name goes a second time into the entry for the source's channel count. With one
        // channel, for instance, only the input name is written and both rgb and cmyk stay as they
        // were.
        if (channels == kRgbChannels)
            profiles.rgb = {name, intent};
        else if (channels == kCmykChannels)
            profiles.cmyk = {name, intent};
    }

    /// The region's proofer, or, for drawn content without one, the catalogue's well-known RGB profile when the
    /// printer profile carries gray data.
    std::optional<JobProfile> Proofer(bool with_fallback) const
    {
        const RegionColour& colour = region.colour;
        const int intent = IntentOf(colour.prooferIntent);
        // A valid proofer decides the result even when its file is missing: the answer is then
        // nothing, and the RGB fallback below is not tried.
        if (colour.prooferProfile.valid) {
            const std::string name =
                context.systemDriverPrinter ? FullPath(colour.prooferProfile) : RecognisedName(colour.prooferProfile);
            if (name == JobProfiles::kNotRecognized)
                return std::nullopt;
            return JobProfile{name, intent};
        }
        if (!with_fallback || !colour.outputProfile.hasGrayData || !context.wellKnownRgb)
            return std::nullopt;
        if (const std::optional<std::string> name = context.wellKnownRgb->CopyFileName())
            return JobProfile{*name, intent};
        return std::nullopt;
    }

    /// The gray printer profile through which a grayscale film prints, named as the region's proofer would be;
    /// nothing for another region, or a profile the catalogue does not hold.
    std::optional<std::string> DotGainProfile() const
    {
        const SSeparationParams& plane = region.separation.separationParams;
        if (!region.flags.has(RegionFlag::SeparationPlane) || !plane.grayscale || plane.dotGainProfile.isEmpty())
            return std::nullopt;
        // Descriptions are compared without regard to case, and the first match decides. If its
        // file is not found the result is nothing, even when a later profile has the same
        // description.
        for (const CProfileInfo& profile : context.grayPrinterProfiles)
            if (QString::fromStdString(profile.description).compare(plane.dotGainProfile, Qt::CaseInsensitive) == 0) {
                const std::string name = context.systemDriverPrinter ? FullPath(profile) : RecognisedName(profile);
                if (name == JobProfiles::kNotRecognized)
                    return std::nullopt;
                return name;
            }
        return std::nullopt;
    }

    void Colorize(JobProfiles& profiles) const
    {
        // Needs the switch, a chosen profile and a three-channel source. The flag is set together
        // with the name, so a colorize profile whose file is missing leaves colorizing off instead
        // of switching it on without a name.
        const RegionColour& colour = region.colour;
        if (!colour.colorizeOn || !colour.colorizeProfile || region.source.description.channels != kRgbChannels)
            return;
        if (const std::optional<std::string> name = colour.colorizeProfile->CopyFileName()) {
            profiles.colorize_profile = *name;
            profiles.colorize = true;
        }
    }
};

JobToning ToningOf(const RegionState& region, const JobColourContext& context)
{
    const RegionColour& colour = region.colour;
    const RegionCorrections& corrections = region.corrections;
    JobToning toning;
    // The destination must have room for every element of grayAB, since the copy checks no bounds.
    std::copy(colour.grayAB.begin(), colour.grayAB.end(), toning.gray_ab.begin());
    toning.gray_range_count = colour.grayRangeCount;
    toning.gray_range_borders = colour.grayRanges;
    toning.gray_range_count_given = toning.gray_range_borders_given = true;
    toning.black_point = colour.monitorBlkPt;
    // Global toning is left out for a printer with gray data, whatever the region's switch says;
    // its values and blend then keep their defaults. The blend is rounded to the nearest whole
    // number, halves away from zero, so 49.5 is written as 50.
    toning.global = !context.printerHasGrayData && corrections.globalToningOn;
    if (toning.global) {
        toning.global_values = corrections.toningValues;
        toning.global_blend = static_cast<int>(std::lround(corrections.toningBlend));
    }
    return toning;
}

/// An annotation is drawn neutral, whatever the region's toning.
JobToning AnnotationToning()
{
    JobToning toning;
    toning.gray_ab.fill(JobToning::kNeutral);
    toning.gray_range_count = 3;
    // Two borders go with the three ranges of the line above; the count and the borders have to be
    // changed together.
    toning.gray_range_borders = {0.33f, 0.66f};
    toning.gray_range_count_given = toning.gray_range_borders_given = true;
    toning.black_point = 50;
    toning.global = false;
    return toning;
}

// Nothing means that contrast is off, which differs from a contrast of 0 that is switched on.
std::optional<float> ContrastOf(const RegionColour& colour)
{
    return colour.contrastOn ? std::optional(colour.contrast) : std::nullopt;
}

// The order matters: the assigned source profile is written first, then a PDF page's own profiles
// replace the rgb and cmyk entries it may have filled. A three-channel page with a valid input
// profile but no valid PDF RGB profile thus keeps the input's name and intent for rgb.
void ImageProfiles(const RegionState& region, const Names& names, JobProfiles& profiles)
{
    const RegionColour& colour = region.colour;
    const int intent = IntentOf(colour.inputIntent);
    const bool is_pdf = IsPdfPage(region);
    profiles.printer = names.Printer(true);
    profiles.input.intent = intent;
    if (!colour.useEmbeddedProfile)
        names.Input(colour.inputProfile, region.source.description.channels, intent, profiles);
    if (is_pdf) {
        // An absent or invalid PDF profile leaves the entry untouched. A valid one is named
        // through FullPath, so a missing file does not turn into the mark, and its intent comes
        // from pdfIntents rather than from the region's input intent.
        const auto take = [&](const std::optional<CProfileInfo>& profile, PdfIntent which, JobProfile& into) {
            if (profile && profile->valid)
                into = {names.FullPath(*profile), IntentOf(colour.pdfIntents[which])};
        };
        take(colour.pdfRgbProfile, kPdfRgbIntent, profiles.rgb);
        take(colour.pdfCmykProfile, kPdfCmykIntent, profiles.cmyk);
        take(colour.pdfGrayProfile, kPdfGrayIntent, profiles.gray);
    }
    const int match = EmbeddedProfileMatch(region);
    // On a PDF page a valid proofer is written only when the page's embedded profile has the
    // proofer's name (match 1). With match 0 or 2 it is left out. Without a valid proofer the call
    // can still bring the RGB fallback for drawn content.
    if (!is_pdf || match == 1 || !colour.prooferProfile.valid)
        if (const std::optional<JobProfile> proofer = names.Proofer(IsDrawnContent(region)))
            profiles.proofer = *proofer;
    names.Colorize(profiles);
    if (is_pdf) {
        // With match 1 the embedded profile is already represented by the proofer, so it is not
        // applied a second time. The intent is written even when the flag ends up false.
        profiles.apply_embedded = match != 1 && colour.applyPdfEmbeddedProfile;
        profiles.embedded_intent = IntentOf(colour.pdfIntents[kPdfEmbeddedIntent]);
    } else if (colour.useEmbeddedProfile) {
        profiles.apply_embedded = true;
        profiles.embedded_intent = intent;
    }
    profiles.contrast = ContrastOf(colour);
}

// Unlike the image block, this one has no PDF branch and writes the assigned input even when the
// embedded profile is in use. The embedded profile is applied only if it also has a name.
void BorderProfiles(const RegionState& region, const Names& names, JobProfiles& profiles)
{
    const RegionColour& colour = region.colour;
    const int intent = IntentOf(colour.inputIntent);
    profiles.printer = names.Printer(false);
    profiles.input.intent = intent;
    names.Input(colour.inputProfile, region.source.description.channels, intent, profiles);
    if (const std::optional<JobProfile> proofer = names.Proofer(false))
        profiles.proofer = *proofer;
    names.Colorize(profiles);
    if (colour.useEmbeddedProfile && !colour.embeddedProfileName.isEmpty()) {
        profiles.apply_embedded = true;
        profiles.embedded_intent = intent;
    }
    profiles.contrast = ContrastOf(colour);
}

// Reads the background's own intent and embedded switch, and takes the channel count from the
// framing's picture instead of the region's source. An embedded profile and an assigned one
// exclude each other here.
void BackgroundProfiles(const RegionState& region, const Names& names, JobProfiles& profiles)
{
    const RegionColour& colour = region.colour;
    const RegionFraming& framing = region.framing;
    const int intent = IntentOf(colour.backgroundIntent);
    profiles.printer = names.Printer(false);
    profiles.input.intent = intent;
    if (colour.useBackgroundEmbeddedProfile) {
        profiles.apply_embedded = true;
        profiles.embedded_intent = intent;
    } else {
        // The background picture's own source profile is the one its preview shows it through.
        const CProfileInfo& input = colour.backgroundProfile ? *colour.backgroundProfile : colour.inputProfile;
        names.Input(input, framing.description.channels, intent, profiles);
    }
    const bool is_image = framing.background.type == static_cast<std::int32_t>(BackgroundType::Image);
    // A background that is not a picture, or is a PDF page, counts as drawn content and so may
    // take the RGB fallback as its proofer.
    const bool drawn = !is_image || framing.description.sourceKind == kPdfPageKind;
    if (const std::optional<JobProfile> proofer = names.Proofer(drawn))
        profiles.proofer = *proofer;
    names.Colorize(profiles);
    profiles.contrast = ContrastOf(colour);
}

// Chooses between an assigned profile and the embedded one: if the input is invalid or its file is
// missing, the embedded profile is applied. The rgb entry is filled whatever the source's channel
// count, which is why Input is not used. Contrast is not written for an annotation.
void AnnotationProfiles(const RegionState& region, const Names& names, const JobColourContext& context,
                        JobProfiles& profiles)
{
    const RegionColour& colour = region.colour;
    const int intent = IntentOf(colour.inputIntent);
    profiles.printer = names.Printer(false);
    profiles.input.intent = intent;
    // The context's annotation profile wins whenever it is set. If it is invalid the region's
    // input profile is not tried, and the embedded branch below is taken.
    const CProfileInfo& input = context.annotationInput ? *context.annotationInput : colour.inputProfile;
    const std::string name = input.valid ? RecognisedName(input) : NotRecognized();
    if (name != JobProfiles::kNotRecognized) {
        profiles.input.name = name;
        profiles.rgb = {name, intent};
    } else {
        profiles.apply_embedded = true;
        profiles.embedded_intent = intent;
    }
    if (const std::optional<JobProfile> proofer = names.Proofer(true))
        profiles.proofer = *proofer;
    names.Colorize(profiles);
}

} // namespace

// Returns 0, 1 or 2 from comparing descriptions. With printer "P" and proofer "Q", an embedded "P"
// or no embedded profile gives 0, "Q" gives 1 and "R" gives 2. The printer is tested first, so a
// name shared by printer and proofer gives 0. Without a valid proofer, any other name gives 2 if
// the printer has a description and 0 if not. A source that is not a PDF page gives 2.
int EmbeddedProfileMatch(const RegionState& region)
{
    if (!IsPdfPage(region))
        return 2;
    const RegionColour& colour = region.colour;
    const QByteArray& embedded = region.source.description.embeddedProfile;
    const std::string name = embedded.isEmpty()
                                 ? std::string()
                                 : EmbeddedProfileName({reinterpret_cast<const std::uint8_t*>(embedded.constData()),
                                                        static_cast<std::size_t>(embedded.size())},
                                                       {});
    const std::string printer = colour.outputProfile.valid ? colour.outputProfile.description : std::string();
    if (name.empty() || (!printer.empty() && name == printer))
        return 0;
    if (colour.prooferProfile.valid)
        return name == colour.prooferProfile.description ? 1 : 2;
    return printer.empty() ? 0 : 2;
}

JobCorrections JobCorrectionsOf(const imaging::CCorrectionParams& corrections)
{
    JobCorrections written;
    const imaging::CCastParams& cast = corrections.cast;
    written.saturation = cast.Saturation;
    written.colour_wheel = cast.ColorData;
    written.pastel_wheel = cast.PastelData;
    // The loop runs over the job's curves, so the tone must hold at least as many. Each job curve
    // is emptied first, so that its points are exactly the tone's knots, x and y at the same
    // position.
    for (std::size_t index = 0; index < written.curves.size(); ++index) {
        JobCurve& curve = written.curves[index];
        curve.x.clear();
        curve.y.clear();
        for (const imaging::Knot& knot : corrections.tone.curves[index].knots) {
            curve.x.push_back(knot.x);
            curve.y.push_back(knot.y);
        }
    }
    written.curve_mode = corrections.tone.Mode == imaging::CurveMode::Spline ? 0 : 1;
    return written;
}

// The reverse of JobCorrectionsOf, with more tolerance: a curve_mode of 0 means spline and every
// other value the model curve.
imaging::CCorrectionParams CorrectionsOfJob(const JobCorrections& written)
{
    imaging::CCorrectionParams corrections;
    imaging::CCastParams& cast = corrections.cast;
    cast.Saturation = written.saturation;
    cast.ColorData = written.colour_wheel;
    cast.PastelData = written.pastel_wheel;
    for (std::size_t index = 0; index < written.curves.size(); ++index) {
        const JobCurve& curve = written.curves[index];
        std::vector<imaging::Knot>& knots = corrections.tone.curves[index].knots;
        knots.clear();
        // A job's x and y lists may differ in length or be too long. Only complete pairs up to
        // kMaxKnots are taken, so five x and four y values give at most four knots, and no index
        // runs past either list.
        const std::size_t count = std::min({curve.x.size(), curve.y.size(), std::size_t{JobCurve::kMaxKnots}});
        for (std::size_t knot = 0; knot < count; ++knot)
            knots.push_back({curve.x[knot], curve.y[knot]});
    }
    corrections.tone.Mode = written.curve_mode == 0 ? imaging::CurveMode::Spline : imaging::CurveMode::Model;
    return corrections;
}

std::optional<CProfileInfo> JobProfileRecord(const std::string& name, const JobProfileLookup& lookup)
{
    if (name.empty() || name == JobProfiles::kNotRecognized)
        return std::nullopt;
    // The lookup may be unset, and calling an empty function would throw. A record it finds is
    // returned as it is, before any file is read here.
    if (lookup)
        if (std::optional<CProfileInfo> listed = lookup(name))
            return listed;
    // A bare file name can be resolved only by the lookup; from here on the name has to be an
    // absolute path.
    if (!name.starts_with('/'))
        return std::nullopt;
    CProfileInfo profile;
    profile.path = name;
    profile.fileName = name.substr(name.rfind('/') + 1);
    profile.description = profile.fileName;
    if (!profile.ReadFromFile(name))
        return std::nullopt;
    // Set only after the file has been read, so a returned record of this branch is one that could
    // be read.
    profile.valid = true;
    return profile;
}

// Overwrites the ink reduction, profiles, corrections and toning of the record and leaves its
// other fields alone. A record may therefore be used again for another block without keeping old
// names. Background and annotation blocks keep default corrections.
void ColourRecordOf(const RegionState& region, JobBlock block, const JobColourContext& context, JobRegionRecord& record)
{
    const Names names{region, context};
    record.ink_reduction.fill(context.printerHasGrayData ? 100 : context.inkLimit);
    record.profiles = {};
    record.corrections = {};
    switch (block) {
    case JobBlock::Image:
        record.corrections = JobCorrectionsOf(region.corrections.corrections);
        // Has to run before the gray printer profile is looked up: that step replaces just the
        // proofer's name, and the intent written here stays.
        ImageProfiles(region, names, record.profiles);
        // The engine renders a grayscale film through the block's proofer first, as the view rendered its plane.
        if (const std::optional<std::string> gray = names.DotGainProfile())
            record.profiles.proofer.name = *gray;
        record.toning = ToningOf(region, context);
        break;
    case JobBlock::Border:
        record.corrections = JobCorrectionsOf(region.corrections.corrections);
        BorderProfiles(region, names, record.profiles);
        record.toning = ToningOf(region, context);
        break;
    case JobBlock::Background:
        BackgroundProfiles(region, names, record.profiles);
        record.toning = ToningOf(region, context);
        break;
    case JobBlock::Annotation:
        AnnotationProfiles(region, names, context, record.profiles);
        record.toning = AnnotationToning();
        break;
    }
}

// Builds the record without the job's context: apart from the gray flag, taken from the region's
// output profile, the context keeps its defaults.
JobRegionRecord PreviewRecordOf(const RegionState& region, JobBlock block)
{
    const RegionColour& colour = region.colour;
    JobColourContext context;
    context.printerHasGrayData = colour.outputProfile.hasGrayData;
    JobRegionRecord record;
    ColourRecordOf(region, block, context, record);
    JobProfiles& profiles = record.profiles;
    // Replaces a bare file name such as "x.icc" by the profile's path. An empty name, the mark and
    // a name that is already absolute stay, so a PDF profile written with its full path is not
    // overwritten by the input's path below.
    const auto path_of = [](std::string& name, const CProfileInfo& profile) {
        if (!name.empty() && name != JobProfiles::kNotRecognized && !name.starts_with('/'))
            name = profile.path;
    };
    path_of(profiles.printer, colour.outputProfile);
    path_of(profiles.proofer.name, colour.prooferProfile);
    // Must pick the same record as BackgroundProfiles does, or the bare name would be given the
    // path of another profile.
    const CProfileInfo& input =
        block == JobBlock::Background && colour.backgroundProfile ? *colour.backgroundProfile : colour.inputProfile;
    path_of(profiles.input.name, input);
    path_of(profiles.rgb.name, input);
    path_of(profiles.cmyk.name, input);
    if (colour.colorizeProfile)
        path_of(profiles.colorize_profile, *colour.colorizeProfile);
    return record;
}

} // namespace ov::app
