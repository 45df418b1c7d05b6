/*
 * Turns a saved job's text into a plan for putting its blocks back onto a layout, and holds the
 * rules for finding the files and sizes those blocks name. PlanRebuild comes first: it parses the
 * text, numbers the job's own copies of files and turns the block order round. The two resolve
 * functions then rewrite profile names in a record to paths in the local colour folder, and the
 * settings and placement functions read the record. Nothing here keeps state between calls;
 * results travel in returned values and in records changed in place.
 */
#include "printing/model/job_rebuild.h"

#include "formats/spool_folder.h"
#include "formats/text.h"

#include <QCoreApplication>

#include <cmath>
#include <system_error>

namespace ov::app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSavedFolder = "saved";
constexpr std::string_view kDescriptionPrefix = "d-";

// Gives the free functions below a translation context. Translations are looked up under this
// context name, so renaming it loses them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RebuildJob)
};

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

/// The printer's folder and the job's number, when the description lies in a printer's "saved" folder.
struct SavedJobPlace {
    fs::path printer_folder;
    int job = 0;
};
// The file name has to be the prefix and a number with nothing after it. `p/saved/d-12` gives
// folder `p` and job 12; `d-12x` and `d-` give nothing, and PlanRebuild then keeps the paths as
// the job wrote them.
std::optional<SavedJobPlace> saved_place(const fs::path& description)
{
    const std::string name = description.filename().string();
    if (description.parent_path().filename() != kSavedFolder || !name.starts_with(kDescriptionPrefix))
        return std::nullopt;
    std::string_view number = std::string_view(name).substr(kDescriptionPrefix.size());
    const std::optional<int> job = scan_number<int>(number);
    if (!job || !number.empty())
        return std::nullopt;
    return SavedJobPlace{description.parent_path().parent_path(), *job};
}

/// Names a profile in the colour folder. False when the file is not there, and the name stays.
bool resolve(const fs::path& colour_folder, std::string& name)
{
    const fs::path path = ColourFolderPath(colour_folder, name);
    // The error_code overload does not throw, so a folder that cannot be reached counts as a
    // missing file.
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return false;
    name = path.string();
    return true;
}

} // namespace

namespace rebuild_messages {
QString CouldNotParse()
{
    return Texts::tr("Couldn't parse job file");
}
QString FileMissing(const QString& file)
{
    return Texts::tr("Couldn't rebuild region. File %1 is missing.").arg(file);
}
QString ProfileMissing(const QString& path)
{
    return Texts::tr("Profile %1 is missing. Could not rebuild region").arg(path);
}
QString CouldNotOpen(const QString& file)
{
    return Texts::tr("Couldn't open %1").arg(file);
}
} // namespace rebuild_messages

int ProgressStep(int blocks)
{
    if (blocks < 1)
        return 0;
    // Adding 0.5 before the cast rounds to the nearest: 3 blocks give 16.67 and so 17, and six
    // such steps end at 102.
    return static_cast<int>(100.0f / static_cast<float>(2 * blocks) + 0.5f);
}

fs::path ColourFolderPath(const fs::path& colour_folder, const std::string& name)
{
    // Folders of the computer that wrote the job are dropped: `/x/y/a.icc` becomes `a.icc` under
    // the colour folder. A name that is already resolved gives the same path again, so resolving
    // twice changes nothing.
    const std::size_t slash = name.rfind('/');
    return colour_folder / (slash == std::string::npos ? name : name.substr(slash + 1));
}

PlannedRebuild PlanRebuild(const fs::path& description, bool transferred)
{
    JobDescription job;
    try {
        job = parse_job(get_strings(description));
    } catch (const std::system_error&) {
        return rebuild_messages::CouldNotParse();
    }
    // Tested before the empty list, so a header that counts none ends without a message even when
    // no block follows.
    if (job.header.images < 1)
        return std::monostate{};
    // A text that is no description has no block to rebuild.
    if (job.regions.empty())
        return rebuild_messages::CouldNotParse();

    // Blocks past the header's count are ignored: 5 blocks under a count of 3 give 3. Both numbers
    // are at least 1 here, so block 0 exists.
    const std::size_t blocks = std::min<std::size_t>(job.regions.size(), static_cast<std::size_t>(job.header.images));
    RebuildPlan plan;
    plan.header = job.header;
    plan.first = job.regions.front();
    plan.inkLimit = plan.first.ink_reduction.front();
    plan.progressStep = ProgressStep(static_cast<int>(blocks));

    const std::optional<SavedJobPlace> place = saved_place(description);
    // Both counters follow the description's order, so the numbering has to be done before the
    // list is turned round. Blocks side, picture, side take texts 0, imgs 0 and texts 1.
    unsigned side_files = 0;
    unsigned image_files = 0;
    std::vector<RebuildItem> items;
    for (std::size_t i = 0; i < blocks; ++i) {
        RebuildItem item{job.regions[i]};
        JobRegionRecord& record = item.record;
        // The job's own copies are numbered over the blocks that have one, whatever lies between them.
        if (record.has_side_file()) {
            if (place) {
                record.file_name =
                    (place->printer_folder / "texts" / (text_file_prefix(place->job) + std::to_string(side_files)))
                        .string();
                item.sideFile = true;
            }
            ++side_files;
        } else if (record.names_image_file()) {
            if (place && transferred)
                record.file_name =
                    (place->printer_folder / "imgs" / (image_file_prefix(place->job) + std::to_string(image_files)))
                        .string();
            ++image_files;
        }
        items.push_back(std::move(item));
    }
    // Blocks 0, 1, 2 leave here as 2, 1, 0.
    plan.items.assign(std::make_move_iterator(items.rbegin()), std::make_move_iterator(items.rend()));
    return plan;
}

void ResolvePageProfiles(const fs::path& colour_folder, JobRegionRecord& record)
{
    JobProfiles& profiles = record.profiles;
    // An empty name is passed over and does not end the search.
    for (std::string* name : {&profiles.printer, &profiles.proofer.name, &profiles.colorize_profile})
        if (!name->empty() && !resolve(colour_folder, *name))
            return;
}

std::optional<QString> ResolveRegionFiles(const fs::path& colour_folder, JobRegionRecord& record)
{
    std::error_code error;
    if (record.file_name.empty() || !fs::is_regular_file(record.file_name, error))
        return rebuild_messages::FileMissing(qs(record.file_name));
    JobProfiles& profiles = record.profiles;
    // Names before the missing one are already paths by then, so a record that failed is only
    // partly resolved. The message shows the path that was tried, not the name in the job.
    for (std::string* name : {&profiles.printer, &profiles.input.name, &profiles.proofer.name,
                              &profiles.colorize_profile, &profiles.rgb.name, &profiles.cmyk.name, &profiles.gray.name})
        if (!name->empty() && !resolve(colour_folder, *name))
            return rebuild_messages::ProfileMissing(qs(ColourFolderPath(colour_folder, *name).string()));
    return std::nullopt;
}

SavedJobColourSettings MakePrintSettingsFromRegion(const JobRegionRecord& record)
{
    const JobProfiles& profiles = record.profiles;
    SavedJobColourSettings settings;
    settings.printerProfile = qs(profiles.printer);
    settings.prooferProfile = qs(profiles.proofer.name);
    settings.colorizeProfile = qs(profiles.colorize_profile);
    settings.rgbProfile = qs(profiles.rgb.name);
    settings.cmykProfile = qs(profiles.cmyk.name);
    settings.grayProfile = qs(profiles.gray.name);
    settings.rgbIntent = profiles.rgb.intent;
    settings.cmykIntent = profiles.cmyk.intent;
    settings.grayIntent = profiles.gray.intent;
    settings.prooferIntent = profiles.proofer.intent;
    // A job that says nothing about embedded profiles counts as not applying them.
    settings.applyEmbedded = profiles.apply_embedded.value_or(false);
    return settings;
}

RebuiltPlacement PlacementOf(const JobRegionRecord& record, double dpi, double offset_x, double offset_y)
{
    const JobBox& box = record.placement.position;
    RebuiltPlacement placement;
    // A box at 720 dots with 360 dpi and an offset of 0.25 gives 2.25. Without a usable resolution
    // only the offsets remain and both sizes stay unset.
    placement.x = std::max(offset_x, 0.0);
    placement.y = std::max(offset_y, 0.0);
    if (dpi <= 0)
        return placement;
    placement.x += box.left / dpi;
    placement.y += box.top / dpi;
    // The box is what the print covered, at the resolution it was printed at: the sizes come back as written.
    if (box.width > 0)
        placement.width = box.width / dpi;
    if (box.height > 0)
        placement.height = box.height / dpi;
    return placement;
}

bool IsPdfContent(const QByteArray& head)
{
    // Only the first bytes count, so empty data is not a PDF either.
    return head.startsWith("%PDF");
}

} // namespace ov::app
