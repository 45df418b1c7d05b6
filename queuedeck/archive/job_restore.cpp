/*
 * A restore prepares every file of the job as a staged replacement and commits them only at the
 * end, so a damaged archive or a refusal by the user is met before any target has changed.
 * recognise_archived_job finds the description and option file by name and number, and restore_job
 * takes its result. The images and profiles are unpacked first, then the description is pointed at
 * the new image paths, and a new job number is taken under the queue's lock for the remaining
 * files. Files are committed in the order they were staged, so that order matters.
 */
#include "queuedeck/archive/job_restore.h"

#include "formats/job_description.h"
#include "formats/queue_files.h"
#include "formats/spool_names.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "qt/utf8.h"

#include <QCoreApplication>
#include <memory>
#include <regex>

namespace fs = std::filesystem;

namespace ov::queuedeck {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CUnArchiveJobDlg", text);
}

[[noreturn]] void fail(const QString& text)
{
    throw ArchiveError(text.toStdString());
}

// Finds the file whose whole name is `letter`, a dash and up to six digits, and gives its path and
// number: "d-12" gives 12, while "d-12.bak" does not match. A second match gives nothing, since
// the folder then does not say which job is meant. Six digits also keep the number within what
// stoi can return.
std::optional<std::pair<fs::path, int>> only_file(const fs::path& folder, char letter)
{
    const std::regex pattern(std::string(1, letter) + "-([0-9]{1,6})");
    std::optional<std::pair<fs::path, int>> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, match, pattern))
            continue;
        if (found)
            return std::nullopt;
        found.emplace(entry.path(), std::stoi(match[1]));
    }
    return found;
}

// Ignores case, so "Paper.ICC" counts too. The answer decides both the folder that a file goes to
// and whether the user is asked before it is replaced.
bool is_profile_name(const std::string& name)
{
    const QString lower = qt::to_qt(name).toLower();
    return lower.endsWith(".icm") || lower.endsWith(".icc");
}

/// Compares in pieces, since pictures may be larger than memory.
bool same_content(const fs::path& existing, int unpacked_fd)
{
    // A file that cannot be read counts as different, so the user is asked about it rather than
    // having it replaced unnoticed.
    try {
        const Fd in = open_file(existing);
        const std::uint64_t size = size_of_file(in.get());
        // Different sizes settle the matter without reading any content.
        if (size != size_of_file(unpacked_fd))
            return false;
        constexpr std::size_t kPiece = 1 << 20;
        std::vector<std::uint8_t> first(kPiece);
        std::vector<std::uint8_t> second(kPiece);
        for (std::uint64_t at = 0; at < size; at += kPiece) {
            // A file of 1.5 MiB takes two rounds, at 0 and at 1048576, and the second compares the
            // remaining 524288 bytes. Nothing read before the size is reached counts as a
            // difference.
            const std::size_t count = read_at(in.get(), at, first);
            if (count == 0 || read_at(unpacked_fd, at, {second.data(), count}) != count ||
                !std::equal(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(count), second.begin()))
                return false;
        }
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

/// The option lines without "O -t": the restored job's images lie where its description says.
std::string restored_options(const std::string& text)
{
    std::string kept;
    // Lines are kept with their line ends. "O -t\r\nO -x\n" becomes "O -x\n", and a last line
    // without a line end is handled as well, because its end is then the end of the text.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + at, end - at);
        // The line end is cut off only for the comparison, so the option is found after both \n
        // and \r\n line ends. The match is exact: a longer line that merely starts with "O -t"
        // stays.
        std::string_view bare = line.substr(0, line.find_first_of("\r\n"));
        if (bare != "O -t")
            kept += line;
        at = end;
    }
    return kept;
}

/// A file that appears under its name only when everything of the job is ready.
struct StagedFile {
    fs::path target;
    // Held by pointer, so the object whose descriptor was handed out stays in place while the list
    // grows.
    std::unique_ptr<ReplacementFile> file;
};

} // namespace

std::optional<ArchivedJob> recognise_archived_job(const fs::path& folder)
{
    // With the error code, a path that cannot be examined gives nothing instead of an exception.
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return std::nullopt;
    const auto description = only_file(folder, 'd');
    const auto options = only_file(folder, 'r');
    if (!description || !options || description->second != options->second)
        return std::nullopt;
    return ArchivedJob{folder, description->second, description->first, options->first};
}

int restore_job(const ArchivedJob& archived, const QueueFolder& queue, const fs::path& source_folder,
                const RestoreCallbacks& callbacks)
{
    if (!fs::is_directory(queue.path()))
        fail(tr("The printer %1 has no queue on this computer.").arg(qt::to_qt(queue.printer())));
    std::vector<fs::path> members;
    // Each text keeps the index from its old name, because its new name is made from the new job
    // number and that same index.
    std::vector<std::pair<fs::path, unsigned>> texts;
    // A job's texts are numbered from 0 over its text regions; a longer number is no text of it, and would not fit.
    const std::regex text_pattern("t-" + std::to_string(archived.job) + "-([0-9]{1,9})");
    for (const fs::directory_entry& entry : fs::directory_iterator(archived.folder)) {
        const std::string name = entry.path().filename().string();
        std::smatch match;
        // A file called just "_archive" is passed over, as no name would be left once the suffix
        // is cut.
        if (name.size() > kArchivedSuffix.size() && name.ends_with(kArchivedSuffix))
            members.push_back(entry.path());
        else if (std::regex_match(name, match, text_pattern))
            texts.emplace_back(entry.path(), static_cast<unsigned>(std::stoul(match[1])));
    }
    // Directory order is unspecified; sorting gives progress and questions a steady order.
    std::sort(members.begin(), members.end());

    std::string description_text;
    std::string option_text;
    try {
        description_text = read_file(archived.description);
        option_text = read_file(archived.option_file);
    } catch (const std::system_error& error) {
        fail(tr("Couldn't read the archived job:\n%1").arg(qt::to_qt(error.what())));
    }

    std::vector<StagedFile> staged;
    // Opens a replacement for `target` and gives its descriptor. The list keeps the file open, so
    // the descriptor can be used until the restore ends.
    const auto stage = [&](const fs::path& target) -> int {
        try {
            ensure_folder(target.parent_path());
            staged.push_back({target, std::make_unique<ReplacementFile>(target)});
        } catch (const std::system_error& error) {
            fail(tr("Couldn't write\n %1:\n%2").arg(qt::to_qt(target), qt::to_qt(error.what())));
        }
        return staged.back().file->fd();
    };
    const auto stage_text = [&](const fs::path& target, std::string_view content) {
        const int fd = stage(target);
        try {
            write_at(fd, 0, {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
        } catch (const std::system_error& error) {
            fail(tr("Couldn't write\n %1:\n%2").arg(qt::to_qt(target), qt::to_qt(error.what())));
        }
    };

    // Every member is unpacked and checked before anything takes its place.
    const fs::path colour = GetColorFolder();
    for (std::size_t index = 0; index < members.size(); ++index) {
        std::string name = members[index].filename().string();
        // "harbour.tif_archive" has 19 characters; without the 8 of the suffix, "harbour.tif"
        // remains.
        name.resize(name.size() - kArchivedSuffix.size());
        if (callbacks.progress)
            callbacks.progress(qt::to_qt(name), static_cast<int>(index), static_cast<int>(members.size()));
        const fs::path target = (is_profile_name(name) ? colour : source_folder) / name;
        const int fd = stage(target);
        try {
            decompress_file(members[index], fd);
        } catch (const ArchiveError& error) {
            fail(tr("The archive is damaged: %1\n%2").arg(qt::to_qt(members[index]), qt::to_qt(error.what())));
        }
        // Asked after unpacking, because only then can the contents be compared. An identical
        // image raises no question, and without a callback a different one is replaced unasked.
        // Refusing one image gives up the whole job.
        if (!is_profile_name(name) && fs::exists(target) && !same_content(target, fd) && callbacks.may_replace &&
            !callbacks.may_replace(target))
            fail(tr("The job was not restored, so that %1 stays as it is.").arg(qt::to_qt(target)));
    }
    if (callbacks.progress)
        callbacks.progress({}, static_cast<int>(members.size()), static_cast<int>(members.size()));

    // Image regions name the unpacked files; text and meta regions keep their names.
    JobText text(description_text);
    const JobDescription parsed = parse_job(text);
    for (const JobRegionRecord& region : parsed.regions) {
        if (!region.names_image_file())
            continue;
        const LineRange range = text.find_region(region.number).value_or(LineRange{});
        // Only the last part of the old path is kept: with "/work" as the chosen folder,
        // "/pics/harbour.tif" becomes "/work/harbour.tif". That part is the name the archive
        // stored the image under, including any number added to it.
        if (const std::optional<std::size_t> line = text.find_keyword("FILENAME", range))
            text.set_value(*line, (source_folder / file_name_part(region.file_name)).string());
    }

    // Taken only after the slow unpacking and the questions to the user, so the queue is not held
    // up by them. It is kept until the function returns, which covers both taking the number and
    // committing the files.
    const std::optional<NamedLock> lock = acquire_que_lock(queue.printer());
    if (!lock)
        fail(tr("The queue of %1 is busy; try again in a moment.").arg(qt::to_qt(queue.printer())));
    int job = 0;
    try {
        // Must come before the spool files are staged, since their names contain the number.
        job = get_seq(queue);
    } catch (const std::system_error& error) {
        fail(tr("Couldn't take a job number:\n%1").arg(qt::to_qt(error.what())));
    }
    for (const auto& [path, index] : texts) {
        std::string content;
        try {
            content = read_file(path);
        } catch (const std::system_error& error) {
            fail(tr("Couldn't read\n %1:\n%2").arg(qt::to_qt(path), qt::to_qt(error.what())));
        }
        stage_text(queue.text(job, index), content);
    }
    // The preview is optional here just as it is when archiving.
    if (const fs::path preview = archived.folder / ("p-" + std::to_string(archived.job)); fs::exists(preview))
        stage_text(queue.preview(job), read_file(preview));
    stage_text(queue.description(JobPlace::Saved, job), text.str());
    // The option file makes it a saved job, so it comes last.
    stage_text(queue.option_file(JobPlace::Saved, job), restored_options(option_text));

    try {
        // Goes through images and profiles, texts, preview, description and options, in that
        // order.
        for (StagedFile& file : staged)
            file.file->commit();
    } catch (const std::system_error& error) {
        fail(tr("Couldn't write the restored job:\n%1").arg(qt::to_qt(error.what())));
    }
    return job;
}

} // namespace ov::queuedeck
