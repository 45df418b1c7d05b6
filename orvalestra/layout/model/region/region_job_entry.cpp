/*
 * Overwrites parts of a region's records with what a saved job entry holds, and works out the
 * entry's crop window. StateOfJobEntry settles the source profile and intent first, because a PDF,
 * a Lab picture and a picture on its embedded profile each take a different path. The artwork
 * file, toning, corrections and opacity follow, and the changed copy is returned. CropOfJobEntry
 * stands apart: it reads the entry's box with the region's turn and the picture's size, and
 * changes nothing.
 */
#include "layout/model/region/region_job_entry.h"

#include "colour/core/profile_info.h"
#include "colour/records/embedded_profile_name.h"
#include "imaging/chains.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

/// The entry's profile for the picture's colour space: gray pictures are named by the input lines alone.
const JobProfile& SourceProfileOf(const JobProfiles& profiles, int channels)
{
    // An unnamed rgb or cmyk profile gives way to the input profile, so the returned record may
    // itself have an empty name. Channel counts other than 3 and 4 go straight to the input
    // profile.
    switch (channels) {
    case 3:
        return profiles.rgb.name.empty() ? profiles.input : profiles.rgb;
    case 4:
        return profiles.cmyk.name.empty() ? profiles.input : profiles.cmyk;
    default:
        return profiles.input;
    }
}

} // namespace

RegionState StateOfJobEntry(RegionState state, const JobRegionRecord& entry, const JobProfileLookup& lookup,
                            const QString& shape_file)
{
    RegionColour& colour = state.colour;
    const CImageDescription& description = state.source.description;
    const JobProfiles& profiles = entry.profiles;
    const bool is_pdf = description.sourceKind == 3;

    // The intent is settled in steps, later ones winning: zero here, the embedded intent if the
    // entry applies embedded profiles, then the source profile's own intent below.
    colour.inputIntent = 0;
    if (!description.embeddedProfile.isEmpty())
        colour.embeddedProfileName = EmbeddedProfileName(description.embeddedProfile);
    colour.embeddedProfilePolicy = 0;
    colour.useEmbeddedProfile = false;
    // An absent apply setting counts as no here, but as yes for a PDF further down. Policy 1 is
    // set even for a picture without a profile; useEmbeddedProfile then stays false, so the named
    // source profile is looked up after all.
    if (profiles.apply_embedded.value_or(false) && !is_pdf) {
        colour.embeddedProfilePolicy = 1;
        colour.useEmbeddedProfile = !description.embeddedProfile.isEmpty();
        colour.inputIntent = profiles.embedded_intent;
    }

    // The entry's own source profile, and the intent of the picture's colour space, which goes before the embedded
    // profile's.
    const JobProfile& source = SourceProfileOf(profiles, description.channels);
    // Emptied before the lookup, so that a name not found, or a picture that needs no source
    // profile, doesn't keep the profile the state came with.
    colour.inputProfile = CProfileInfo();
    if (!colour.useEmbeddedProfile && !colour.labImage && !is_pdf)
        if (std::optional<CProfileInfo> found = JobProfileRecord(source.name, lookup))
            colour.inputProfile = *found;
    // With an embedded profile in use and no source named, embedded_intent stands. Once a source
    // is named, its intent replaces that one, although the embedded profile stays in use.
    if (!source.name.empty() || !colour.useEmbeddedProfile)
        colour.inputIntent = source.intent;
    // A printer profile that isn't found leaves the state's own in place, whereas a proofer that
    // isn't found is cleared.
    if (std::optional<CProfileInfo> printer = JobProfileRecord(profiles.printer, lookup))
        colour.outputProfile = *printer;
    if (std::optional<CProfileInfo> proofer = JobProfileRecord(profiles.proofer.name, lookup)) {
        colour.prooferProfile = *proofer;
        colour.prooferIntent = profiles.proofer.intent;
    } else {
        colour.prooferProfile = CProfileInfo();
    }
    // Slots 0, 1 and 2 of pdfIntents belong to rgb, cmyk and gray, and slot 3 takes the embedded
    // intent. An intent is stored even when its profile isn't found.
    if (is_pdf) {
        const auto pdf_profile = [&](const JobProfile& named, std::optional<CProfileInfo>& into, std::size_t which) {
            into = JobProfileRecord(named.name, lookup);
            colour.pdfIntents[which] = named.intent;
        };
        pdf_profile(profiles.rgb, colour.pdfRgbProfile, 0);
        pdf_profile(profiles.cmyk, colour.pdfCmykProfile, 1);
        pdf_profile(profiles.gray, colour.pdfGrayProfile, 2);
        colour.pdfIntents[3] = profiles.embedded_intent;
        colour.applyPdfEmbeddedProfile = profiles.apply_embedded.value_or(true);
    }

    // A drawn picture travels as the job's side file, which is printed in its place.
    if (!shape_file.isEmpty() && entry.file_kind == FileKind::Svg && QFileInfo::exists(shape_file)) {
        QFile file(shape_file);
        if (file.open(QIODevice::ReadOnly)) {
            // The flag follows the bytes: an empty file clears Shape. A file that can't be opened
            // leaves both data and flag as they came.
            state.source.shapeData = file.readAll();
            state.flags.set(RegionFlag::Shape, !state.source.shapeData.isEmpty());
        } else {
            qDebug().noquote() << "Can't open file" << shape_file;
        }
    }

    const JobToning& toning = entry.toning;
    colour.monitorBlkPt = static_cast<std::uint16_t>(std::clamp(toning.black_point, 1, 300));
    colour.contrastOn = profiles.contrast.has_value();
    colour.contrast = profiles.contrast.value_or(0);
    // A job without the range lines was printed with three ranges at the engine's limits.
    colour.grayRangeCount = toning.gray_range_count_given ? toning.gray_range_count : 3;
    // Clamped before narrowing, since 70000 cast straight to 16 bits would wrap to 4464 instead of
    // stopping at 65535.
    for (std::size_t i = 0; i < colour.grayAB.size(); ++i)
        colour.grayAB[i] = static_cast<std::uint16_t>(std::clamp(toning.gray_ab[i], 0, 65535));
    colour.grayRanges =
        toning.gray_range_borders_given ? toning.gray_range_borders : imaging::GrayToning().range_limits;

    RegionCorrections& corrections = state.corrections;
    corrections.corrections = CorrectionsOfJob(entry.corrections);
    corrections.globalToningOn = toning.global;
    // With global toning off, the values and blend already in the state are kept; only the switch
    // changes.
    if (toning.global) {
        corrections.toningValues = toning.global_values;
        corrections.toningBlend = static_cast<float>(toning.global_blend);
    }
    corrections.sharpenOn = entry.sharpening.has_value();
    if (entry.sharpening) {
        corrections.sharpenKernel = static_cast<std::int32_t>(entry.sharpening->radius);
        corrections.sharpenAmount = entry.sharpening->amount;
    }
    // The clamp keeps the product within 0 to 255, so the cast can't wrap; 0.5 gives 127.5, which
    // rounds to 128. A text region keeps its own opacity.
    if (!state.flags.has(RegionFlag::Text))
        state.source.opacity = static_cast<std::uint8_t>(std::lround(std::clamp(entry.opacity, 0.0f, 1.0f) * 255));

    return state;
}

std::optional<imaging::CropFractions> CropOfJobEntry(const JobRegionRecord& entry, const RegionPlacement& p,
                                                     const CImageDescription& description)
{
    if (!entry.placement.crop)
        return std::nullopt;
    const bool left_right = entry.flip == JobRegionRecord::kFlipLeftToRight;
    const bool top_bottom = entry.flip == JobRegionRecord::kFlipTopToBottom;
    const imaging::Orientation orientation = imaging::Orientation::turned(p.rotation, left_right, top_bottom);
    // The box counts the source's own pixels, not the preview's.
    const bool full_size = description.pixelColumns > 0 && description.pixelRows > 0;
    const imaging::Size shown = full_size ? imaging::Size{description.pixelColumns, description.pixelRows}
                                          : imaging::Size{p.pixelWidth, p.pixelHeight};
    // The size at hand is that of the turned picture, so an odd number of quarter turns swaps it
    // back: 3000 by 2000 at rotation 1 is 2000 by 3000 unturned.
    const imaging::Size unturned = p.rotation % 2 ? shown.transposed() : shown;
    const JobBox& box = *entry.placement.crop;
    // The box holds a start and a length, the area a start and an end: left 100 with width 400
    // becomes 100 to 500.
    const imaging::Area window{{box.left, box.left + box.width}, {box.top, box.top + box.height}};
    if (window.empty() || unturned.width <= 0 || unturned.height <= 0)
        return std::nullopt;
    return imaging::crop_fractions_of(window, orientation, unturned);
}

} // namespace ov::app
