/*
 * Archiving gathers a saved job's description, options, preview, side texts, images and profiles
 * into one folder, packing the images and profiles on the way. archive_job walks the regions of
 * the parsed description once, collecting the sources in lists and changing FILENAME values in the
 * text held in memory where an image is stored under another name. It then packs what the lists
 * hold and writes the changed text as its last step. The images of a job share one set of taken
 * names, so no two different sources end up under one image name.
 */
#include "queuedeck/archive/job_archive.h"

#include "formats/job_description.h"
#include "formats/option_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "qt/utf8.h"

#include <QCoreApplication>
#include <fmt/core.h>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace ov::queuedeck {
namespace {

// A free function has no tr of its own, so the texts are looked up in a fixed context. That
// context and the literal together are the key: changing either loses the translation.
QString tr(const char* text)
{
    return QCoreApplication::translate("CArchiveJobsDlg", text);
}

[[noreturn]] void fail(const QString& text)
{
    // The exception holds plain bytes, so the text travels as UTF-8 and has to be read back as
    // UTF-8 for display.
    throw ArchiveError(text.toStdString());
}

struct ProfileKeyword {
    std::string_view keyword;
    // %1 takes the path that was looked up. The text is also a translation key, down to its line
    // break.
    const char* missing;
};

/// The profiles that a region may name, each with the message for when its file is missing.
constexpr ProfileKeyword kProfileKeywords[] = {
    {"INPUTPROFILE", "Profile %1 is missing.\nCould not archive the job"},
    {"OUTPUTPROFILE", "Profile %1 is missing.\nCould not archive the job"},
    {"PROOFERPROFILE", "Profile %1 is missing.\nCould not archive job"},
    {"COLORIZEPROFILE", "Profile %1 is missing.\nCould not archive the job"},
    {"ICCPRINTERPROFILE", "Couldn't archive the job.\nProfile %1 is missing."},
    {"ICCPROOFERPROFILE", "Couldn't archive the job.\nProfile %1 is missing."},
    {"ICCBITMAPRGBPROFILE", "Couldn't archive the job.\nProfile %1 is missing."},
    {"ICCBITMAPCMYKPROFILE", "Couldn't archive the job.\nProfile %1 is missing."},
    {"ICCBITMAPGRAYPROFILE", "Couldn't archive the job.\nProfile %1 is missing."},
};

/// A value that names no file.
bool names_no_profile(std::string_view value)
{
    return value.empty() || value == JobProfiles::kNotRecognized;
}

void copy_into(const fs::path& source, const fs::path& target)
{
    // The error_code form keeps a failed copy from throwing filesystem_error, so it reaches the
    // caller as ArchiveError with both paths. Overwriting lets a job be archived into the same
    // folder again.
    std::error_code error;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (error)
        fail(tr("Couldn't copy\n %1\nto\n %2:\n%3")
                 .arg(qt::to_qt(source), qt::to_qt(target), qt::to_qt(error.message())));
}

/// What an image is stored as: its own name unless another image of the job has it already.
std::string distinct_name(const std::string& name, std::set<std::string>& taken)
{
    // The insertion both tests the name and reserves it for the images that follow.
    if (taken.insert(name).second)
        return name;
    const fs::path path(name);
    // Three different files called harbour.tif are stored as "harbour.tif", "harbour (2).tif" and
    // "harbour (3).tif". The number goes before the extension, because a restore tells profiles
    // from images by how the name ends.
    for (int copy = 2;; ++copy) {
        const std::string candidate = fmt::format("{} ({}){}", path.stem().string(), copy, path.extension().string());
        if (taken.insert(candidate).second)
            return candidate;
    }
}

// Keeps the separator, so that a name can be appended directly: "C:\pics\a.tif" gives "C:\pics\",
// and a bare "a.tif" gives an empty string.
std::string folder_part(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

struct ArchivedImage {
    fs::path source;
    // Without the archive suffix, which is added only when the file is packed.
    std::string stored_name;
};

} // namespace

fs::path job_archive_folder(const fs::path& folder, int job, const std::string& printer)
{
    return folder / fmt::format("Job_{}_{}", job, printer);
}

void archive_job(const QueueFolder& queue, int job, const fs::path& folder, ArchiveOptions options,
                 const ArchiveProgress& progress)
{
    const fs::path target = job_archive_folder(folder, job, queue.printer());
    std::error_code error;
    // A folder that is there already is no error, so an earlier archive of the job is written over
    // in place.
    fs::create_directories(target, error);
    if (error || !fs::is_directory(target))
        fail(tr("Couldn't create a folder\n %1.").arg(qt::to_qt(target)));

    const fs::path description = queue.description(JobPlace::Saved, job);
    const fs::path option_file = queue.option_file(JobPlace::Saved, job);
    // The description comes last, and a folder without one is no archived job: a job stopped half-way, or the earlier
    // archive of a job that is being archived again, cannot be restored as if it were whole.
    const fs::path archived_description = target / description.filename();
    // Removing a file that does not exist sets no error, so a first archive passes; only a
    // description that cannot be removed stops the job.
    if (fs::remove(archived_description, error); error)
        fail(tr("Couldn't write\n %1:\n%2").arg(qt::to_qt(archived_description), qt::to_qt(error.message())));
    std::string description_text;
    std::string option_text;
    try {
        description_text = read_file(description);
        option_text = read_file(option_file);
    } catch (const std::system_error& read_error) {
        // Both reads end up here, so the message works out which one failed: if the description
        // exists, the option file is named.
        fail(tr("Couldn't archive job.\nFile %1 is missing.")
                 .arg(qt::to_qt(fs::exists(description) ? option_file : description)));
    }
    copy_into(option_file, target / option_file.filename());
    // A job without a preview is still whole.
    if (fs::exists(queue.preview(job)))
        copy_into(queue.preview(job), target / queue.preview(job).filename());

    JobText text(description_text);
    const JobDescription parsed = parse_job(text);
    const std::vector<std::string> options_words = get_print_options(option_text);
    // A transferred job's images were sent along and lie in the queue folder, numbered in block order.
    const bool transferred = std::find(options_words.begin(), options_words.end(), "-t") != options_words.end();

    std::vector<ArchivedImage> images;
    // Keyed by the source path: a picture used in several regions is packed once and they all name
    // that one file, while different paths with the same file name get names of their own.
    std::map<fs::path, std::string> stored_names;
    std::set<std::string> taken;
    std::vector<fs::path> texts;
    std::vector<fs::path> profiles;
    // Each counter moves only for regions of its own kind. In a transferred job with an image, a
    // text and another image, the images are 0 and 1 and the text is 0.
    unsigned transferred_index = 0;
    unsigned text_index = 0;
    for (const JobRegionRecord& region : parsed.regions) {
        const LineRange range = text.find_region(region.number).value_or(LineRange{});
        if (region.has_side_file()) {
            texts.push_back(queue.text(job, text_index++));
        } else if (region.names_image_file()) {
            // For a transferred job the bytes come from a numbered file in the queue folder, but
            // the stored name is still taken from the description.
            const fs::path source = transferred ? queue.image(job, transferred_index++) : fs::path(region.file_name);
            if (!fs::exists(source))
                fail(tr("Couldn't archive job.\nFile %1 is missing.").arg(qt::to_qt(region.file_name)));
            auto [known, added] = stored_names.try_emplace(source);
            if (added) {
                known->second = distinct_name(file_name_part(region.file_name), taken);
                images.push_back({source, known->second});
            }
            // The description names the file that the archive holds, so that a restore finds it.
            if (known->second != file_name_part(region.file_name))
                if (const std::optional<std::size_t> line = text.find_keyword("FILENAME", range))
                    text.set_value(*line, folder_part(region.file_name) + known->second);
        }
        // A missing profile stops the archive only when profiles are wanted, whereas a missing
        // image stops it even when images are left out.
        if (!options.include_profiles)
            continue;
        for (const ProfileKeyword& profile : kProfileKeywords) {
            const std::optional<std::size_t> line = text.find_keyword(profile.keyword, range);
            if (!line || names_no_profile(text.value(*line)))
                continue;
            // The file that the engine prints with, so that the restored job prints the same.
            const fs::path candidate = locate_profile(text.value(*line));
            if (!fs::exists(candidate))
                fail(tr(profile.missing).arg(qt::to_qt(candidate)));
            if (std::find(profiles.begin(), profiles.end(), candidate) == profiles.end())
                profiles.push_back(candidate);
        }
    }

    // Only packed files count: with 3 images and 2 profiles but images left out, the total is 2.
    // Side texts are plain copies and report no progress.
    const int total = (options.include_images ? static_cast<int>(images.size()) : 0) +
                      (options.include_profiles ? static_cast<int>(profiles.size()) : 0);
    int done = 0;
    // Reports before it packs, so `done` counts the files already finished: for a total of 3 the
    // calls carry 0, 1 and 2, and the closing call after the loops carries 3 with an empty name.
    const auto compress = [&](const fs::path& source, const std::string& name, const char* message) {
        if (progress)
            progress(qt::to_qt(name), done, total);
        try {
            compress_file(source, target / (name + std::string(kArchivedSuffix)));
        } catch (const ArchiveError& compress_error) {
            fail(tr(message).arg(qt::to_qt(source)) + "\n" + qt::to_qt(compress_error.what()));
        }
        ++done;
    };
    if (options.include_images) {
        for (const ArchivedImage& image : images)
            compress(image.source, image.stored_name, "Error compressing\n %1.");
        for (const fs::path& side_file : texts)
            copy_into(side_file, target / side_file.filename());
    }
    // Needs no test of the option, as the list stays empty when profiles are not wanted.
    for (const fs::path& profile : profiles)
        compress(profile, profile.filename().string(), "Error comressing\n %1.");
    if (progress)
        progress({}, done, total);

    try {
        // Writes the text with the changed image names, not the description as it was read.
        replace_file(archived_description, text.str());
    } catch (const std::system_error& write_error) {
        fail(tr("Couldn't write\n %1:\n%2").arg(qt::to_qt(archived_description), qt::to_qt(write_error.what())));
    }
}

} // namespace ov::queuedeck
