// A saved job read back for the layout: its header, and its blocks with the files they are rebuilt from, in the order
// in which they go back onto the layout. Placement and profile rules live here, away from the scene.
#pragma once

#include "colour/model/profile_choice_source.h"
#include "formats/job_description.h"
#include "import/records/image_description.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

namespace ov::app {

/// One block, with the file that its picture is read from.
struct RebuildItem {
    JobRegionRecord record;
    /// The block's picture is a side file of the job, a PDF or SVG drawn in place of a picture file.
    bool sideFile = false;
};

struct RebuildPlan {
    JobHeaderRecord header;
    /// Block 0, whose profiles the page's colour settings come from.
    JobRegionRecord first;
    /// The print setup's ink limit: block 0's first ink reduction.
    int inkLimit = 100;
    /// Bottom block first, as the layout stacks them.
    std::vector<RebuildItem> items;
    /// Each block advances the bar twice by this much: once when it is read from the description, once when it is
    /// on the layout.
    int progressStep = 0;
};

/// "Couldn't parse job file" when the description cannot be read or holds no block; nothing (and no message) when
/// the header counts no images.
using PlannedRebuild = std::variant<std::monostate, RebuildPlan, QString>;

/// `transferred` says that the job came from another computer: its pictures are then the job's own copies, numbered
/// over the blocks that name a picture file.
PlannedRebuild PlanRebuild(const std::filesystem::path& description, bool transferred);

/// The step s of the bar for `blocks` blocks: 100 / (2 blocks), rounded.
int ProgressStep(int blocks);

/// Where a profile that a job names is looked for: its last "/" part in the data root's "color" folder.
std::filesystem::path ColourFolderPath(const std::filesystem::path& colour_folder, const std::string& name);

/// The printer, proofer and colorize profiles of block 0 as paths in the colour folder, as far as they are there: the
/// first that is missing ends the search, and it and those after it keep their names.
void ResolvePageProfiles(const std::filesystem::path& colour_folder, JobRegionRecord& record);

/// Every profile the block names, as a path in the colour folder. Nothing when all are there, else the message for the
/// first that is not, and the block is not rebuilt. A missing picture file is reported the same way.
std::optional<QString> ResolveRegionFiles(const std::filesystem::path& colour_folder, JobRegionRecord& record);

/// What the print settings panel and the catalogue take from a block.
SavedJobColourSettings MakePrintSettingsFromRegion(const JobRegionRecord& record);

/// A rebuilt block's place and size on the layout, in inches.
struct RebuiltPlacement {
    double x = 0;
    double y = 0;
    /// Of one copy as it lies on the page, turned; nothing keeps the picture's own size.
    std::optional<double> width;
    std::optional<double> height;
};
/// From the block's box at the job's resolution. `offset_x` and `offset_y` are the layout's page offsets, of which
/// only positive ones count.
RebuiltPlacement PlacementOf(const JobRegionRecord& record, double dpi, double offset_x, double offset_y);

/// Whether a side file holds a PDF rather than an SVG.
bool IsPdfContent(const QByteArray& head);

namespace rebuild_messages {
QString CouldNotParse();
QString FileMissing(const QString& file);
QString ProfileMissing(const QString& path);
QString CouldNotOpen(const QString& file);
} // namespace rebuild_messages

} // namespace ov::app
