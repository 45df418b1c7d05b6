// The colour lines of a region's blocks in a job: which profiles, intents, corrections and toning the engine is told
// to use for the picture, its border, its background and its annotation. The preview takes its plan from the same
// record, so that the print is what the screen shows.
#pragma once

#include "formats/job_description.h"
#include "layout/records/region/region_records.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ov::app {

/// The catalogue's record of a profile that a job names by its path or file name; nothing for a name it does not
/// know.
using JobProfileLookup = std::function<std::optional<CProfileInfo>(const std::string& file_name)>;

/// The record of a profile that a job names: the lookup's when it knows the name, else a full path is read from its
/// file. Nothing
/// for an empty name, the mark of a profile the writer did not find, or a profile that cannot be read.
std::optional<CProfileInfo> JobProfileRecord(const std::string& name, const JobProfileLookup& lookup);

/// A job's corrections lines as a picture's correction set.
imaging::CCorrectionParams CorrectionsOfJob(const JobCorrections& written);

/// The blocks that one region writes into a job.
enum class JobBlock { Image, Border, Background, Annotation };

/// What the job's colour lines need to know besides the region.
struct JobColourContext {
    /// A printer driven through the system's driver names its profiles by their full paths.
    bool systemDriverPrinter = false;
    /// Another computer's printer finds every profile in its own colour folder, so each is named by its file name:
    /// paths of this computer mean nothing there, and its engine refuses them.
    bool remotePrinter = false;
    /// When the printer's media catalogue lists media, the picture's printer profile is named by its full path.
    bool catalogueListsMedia = false;
    /// The catalogue's printer profile carries gray data: no ink limit, no global toning.
    bool printerHasGrayData = false;
    /// The print setup's "InkLimit", in percent.
    int inkLimit = 100;
    /// The catalogue's well-known RGB profile, which proofs drawn content for a printer profile with gray data.
    std::optional<CProfileInfo> wellKnownRgb;
    /// The annotation's own source profile, when it has one.
    std::optional<CProfileInfo> annotationInput;
    /// The catalogue's gray printer profiles: a grayscale film prints through the one whose description its plane
    /// names, the profile whose dot gain the separations view showed.
    std::vector<CProfileInfo> grayPrinterProfiles;
};

/// How a PDF page's embedded profile relates to the region's profiles: 0 it is the printer's own (or there is
/// none), 1 it is the proofer's, 2 it must be converted. Any other picture gives 2.
int EmbeddedProfileMatch(const RegionState& region);

/// The job's corrections lines of a picture's correction set.
JobCorrections JobCorrectionsOf(const imaging::CCorrectionParams& corrections);

/// Fills the colour fields of `record` (corrections, ink reduction, profiles, toning) for one of the region's
/// blocks, and leaves its other fields alone.
void ColourRecordOf(const RegionState& region, JobBlock block, const JobColourContext& context,
                    JobRegionRecord& record);

/// The same with every profile named by its full path, as a preview finds them wherever they lie.
JobRegionRecord PreviewRecordOf(const RegionState& region, JobBlock block);

} // namespace ov::app
