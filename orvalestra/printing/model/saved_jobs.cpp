#include "printing/model/saved_jobs.h"

#include "formats/option_file.h"
#include "formats/spool_folder.h"
#include "formats/text.h"
#include "platform/host.h"
#include "spool/client/client.h"
#include "spool/client/client_error.h"

#include <QCoreApplication>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace ov::app {
namespace {

constexpr std::string_view kNameLine = "J ";
constexpr std::string_view kTimeLine = "T ";
constexpr std::string_view kTransferredOption = "-t";
constexpr std::string_view kDescriptionPrefix = "d-";
constexpr std::string_view kRequestPrefix = "r-";
/// "T ", the weekday and its blank.
constexpr std::size_t kTimeColumn = 6;

std::string read_text(const std::filesystem::path& path, bool& opened)
{
    std::ifstream in(path, std::ios::binary);
    opened = static_cast<bool>(in);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CRebuildDlg)
};

} // namespace

SavedJobRecord ReadSavedJobRecord(std::string_view option_text)
{
    SavedJobRecord record;
    for (std::string_view line : split_lines(option_text)) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.starts_with(kNameLine))
            record.name = std::string(line.substr(kNameLine.size()));
        else if (line.starts_with(kTimeLine))
            record.posted = std::string(line.substr(std::min(kTimeColumn, line.size())));
    }
    const std::vector<std::string> options = get_print_options(option_text);
    record.transferred = std::find(options.begin(), options.end(), kTransferredOption) != options.end();
    return record;
}

std::vector<SavedJobRow> ListLocalSavedJobs(const std::string& printer)
{
    std::vector<std::filesystem::path> descriptions;
    std::filesystem::path folder;
    try {
        folder = QueueFolder(printer).jobs(JobPlace::Saved);
    } catch (const std::system_error&) {
        return {};
    }
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(kDescriptionPrefix) && it->is_regular_file(error) && !it->is_symlink(error))
            descriptions.push_back(it->path());
    }
    std::sort(descriptions.begin(), descriptions.end(), [](const auto& a, const auto& b) {
        return to_lower(a.filename().string()) < to_lower(b.filename().string());
    });

    std::vector<SavedJobRow> rows;
    for (const std::filesystem::path& description : descriptions) {
        const std::string job = description.filename().string().substr(kDescriptionPrefix.size());
        bool opened = false;
        const std::string options = read_text(folder / (std::string(kRequestPrefix) + job), opened);
        const SavedJobRecord record = opened ? ReadSavedJobRecord(options) : SavedJobRecord{};
        rows.push_back({description.string(), job, record.name, record.posted, record.transferred});
    }
    return rows;
}

std::string PostedTimeText(std::int64_t seconds)
{
    // "Thu Jan 08 12:00:00 2026" less its weekday and year.
    return calendar_text(seconds).substr(4, 15);
}

RemoteSavedJobs QueryRemoteSavedJobs(const std::string& host, const std::string& printer,
                                     spool::ClientSettings settings)
{
    RemoteSavedJobs listing;
    try {
        spool::Client client = spool::Client::connect_to_server(host, settings);
        const std::string here = host_name();
        for (const spool::QueueListEntry& entry : client.get_que_list(printer, spool::JobList::Saved)) {
            if (entry.host != here)
                continue;
            const std::string job = entry.request_file.starts_with(kRequestPrefix)
                                        ? entry.request_file.substr(kRequestPrefix.size())
                                        : entry.request_file;
            listing.rows.push_back({entry.request_file, job, entry.job_name, PostedTimeText(entry.posted), true});
        }
    } catch (const spool::ClientError& error) {
        listing.rows.clear();
        switch (error.kind()) {
        case spool::ClientError::UnknownHost:
            listing.complaint = RemoteSavedJobs::Complaint::Warning;
            listing.message = Texts::tr("Could not resolve printer host name.");
            break;
        case spool::ClientError::NotListening:
            listing.complaint = RemoteSavedJobs::Complaint::Critical;
            listing.message = Texts::tr("Couldn't connect socket trying communicate with remote host");
            break;
        default:
            // A greeting or reply that makes no sense ends the listing quietly.
            break;
        }
    }
    return listing;
}

} // namespace ov::app
