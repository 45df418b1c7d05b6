/*
 * Keeps a printer's folder of XML documents current and answers status questions.
 * rebuild_media_database works only through the PrinterSource interface, so the same steps serve
 * the network command exchange and the USB library. It collects what the old media list refers to,
 * downloads the new list beside it, fetches new or changed media, deletes what dropped out, and
 * renames the new list into place last. The list in the folder thus marks a completed run: after a
 * failure the old one still stands, and the next run compares against it again.
 */
#include "gateways/canon_xml/download.h"

#include "gateways/canon_xml/chmp.h"
#include "platform/files.h"

#include <fmt/core.h>
#include <set>

namespace ov::canon {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReplyEnd = "</cmd>";
/// The printer's job identifiers are short; a longer one is no identifier.
constexpr std::size_t kLongestJobId = 8;

// Cleanup must not fail the caller, so a file that is already gone or cannot be deleted is passed
// over.
void remove_file(const fs::path& file)
{
    std::error_code ignored;
    fs::remove(file, ignored);
}

// A missing file, a directory and a failed lookup all give false; none of them throws.
bool is_file(const fs::path& file)
{
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

/// The output profiles that the info files of these media name.
std::set<std::string> icc_names_of(XmlFiles& files, const PrinterFolder& folder,
                                   const std::vector<PapertypeInfo>& entries)
{
    std::set<std::string> names;
    for (const PapertypeInfo& entry : entries) {
        // Checked before a path is built, because these strings come from the printer and become
        // part of file names in its folder.
        if (!is_plain_file_name(entry.id) || !is_plain_file_name(entry.checksum))
            continue;
        const fs::path info = folder.info_file(entry);
        // An info file that is missing or cannot be read counts as zero qualities and so adds no
        // names.
        const int count = files.count_children(info, kPrintPurpose, "printquality_rgb").value_or(0);
        // XML path positions start at 1: a count of 3 reads elements [1], [2] and [3].
        for (int i = 1; i <= count; ++i)
            if (auto name = files.read_text(info, fmt::format("{}/printquality_rgb[{}]/output_icc", kPrintPurpose, i)))
                names.insert(std::move(*name));
    }
    return names;
}

/// The medium's document is whole: its name, or its print purposes.
bool is_whole_medium_file(XmlFiles& files, std::string_view format, const fs::path& file)
{
    if (format == "media_name")
        return files.read_text(file, "medianame/medianame_item[@language='EN']").has_value();
    return files.count_children(file, kPrintPurpose, "printquality_rgb").has_value();
}

// The address is copied, but settings and documents are held by reference, so the caller must keep
// both alive as long as the source.
class NetworkSource final : public PrinterSource {
public:
    NetworkSource(std::string address, const MachineSettings& settings, const Documents& documents)
        : address_(std::move(address)), settings_(settings), documents_(documents)
    {
    }

    bool fetch_capability(const PrinterFolder& folder) override
    {
        // Commands and target files pair up by position: the capability reply goes to
        // capability(), the status reply to status(). Any result other than Success fails the
        // fetch.
        return chmp_run_commands(address_, settings_.command_port,
                                 {documents_.get_capability(), documents_.get_status()},
                                 {folder.capability(), folder.status()}, settings_.timings) == Chmp::Success;
    }

    bool fetch_media_list(const fs::path& target) override
    {
        return chmp_run_commands(address_, settings_.command_port, {documents_.get_media_list()}, {target},
                                 settings_.timings) == Chmp::Success;
    }

    bool fetch_medium_file(const PrinterFolder& folder, std::string_view format, const std::string& id,
                           const fs::path& target) override
    {
        std::string receive = documents_.receive_data(format, id);
        // Built with a first job identifier for now; the check below replaces it once the printer
        // has named its own.
        std::string end = documents_.end_resource(kFirstResourceJobId);
        // Three commands run in order: start, receive, end. The callbacks capture receive and end
        // by reference, so the check of the start reply can rewrite both, and a command picks up
        // the change if it is asked for after that check.
        const ResourceExchange exchange{
            .command = [&](int index) { return index == 0   ? documents_.start_resource()
                                               : index == 1 ? receive
                                                            : end; },
            .check =
                [&](const fs::path& reply) {
                    // Only the start reply carries the job identifier; the other two replies pass
                    // unchecked here.
                    if (reply != folder.start_resource_reply())
                        return Chmp::Success;
                    const std::optional<std::string> job_id =
                        files_.read_text(reply, "cmd/ivec:contents/ivec:param_set/ivec:jobID");
                    // An identifier of eight characters is accepted; an empty one or one of nine
                    // ends the exchange with an error.
                    if (!job_id || job_id->empty() || job_id->size() > kLongestJobId) {
                        std::fputs("JobID is not found.\nResponse file was not created.\n", stderr);
                        return Chmp::ResponseError;
                    }
                    end = documents_.end_resource(*job_id);
                    receive = with_job_id(receive, *job_id);
                    return Chmp::Success;
                },
        };
        const Chmp result = chmp_run_resource_commands(
            address_, settings_.command_port, exchange,
            {folder.start_resource_reply(), target, folder.end_resource_reply()}, settings_.timings);
        // After a successful exchange the target still begins with the printer's reply document,
        // which has to be cut away before the file can be read as the medium's own.
        return result == Chmp::Success && strip_command_response(target);
    }

private:
    /// The ReceiveData command with the printer's job identifier, printed back indented as the printer expects.
    static std::string with_job_id(const std::string& command, const std::string& job_id)
    {
        // A command that does not parse goes back unchanged; one without a jobID element is
        // reprinted with its content as it was.
        tinyxml2::XMLDocument document;
        if (document.Parse(command.c_str(), command.size()) != tinyxml2::XML_SUCCESS)
            return command;
        if (tinyxml2::XMLElement* element = document.FirstChildElement("cmd")) {
            element = element->FirstChildElement("ivec:contents");
            // Each step passes a null on, so a missing level ends the descent instead of being
            // dereferenced.
            element = element ? element->FirstChildElement("ivec:param_set") : nullptr;
            element = element ? element->FirstChildElement("ivec:jobID") : nullptr;
            if (element)
                element->SetText(job_id.c_str());
        }
        tinyxml2::XMLPrinter printer;
        document.Print(&printer);
        // CStrSize counts the terminating zero, which must not be sent as part of the command.
        return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
    }

    std::string address_;
    const MachineSettings& settings_;
    const Documents& documents_;
    XmlFiles files_;
};

class UsbSource final : public PrinterSource {
public:
    UsbSource(PrinterInformation& info, std::string port) : info_(info), port_(std::move(port)) {}

    bool fetch_capability(const PrinterFolder& folder) override
    {
        // The reply reaches the folder through the target path; here only its presence counts as
        // success.
        return info_.request(port_, PrinterInformation::Capability, nullptr, folder.capability()).has_value();
    }

    bool fetch_media_list(const fs::path& target) override
    {
        return info_.request(port_, PrinterInformation::MediaList, nullptr, target).has_value();
    }

    bool needs_capability() const override { return false; }

    bool fetch_medium_file(const PrinterFolder&, std::string_view format, const std::string& id,
                           const fs::path& target) override
    {
        // Every format other than "media_name" is requested as the medium's info file.
        const auto kind = format == "media_name" ? PrinterInformation::MediumName : PrinterInformation::MediumInfo;
        return info_.request(port_, kind, &id, target).has_value();
    }

private:
    PrinterInformation& info_;
    std::string port_;
};

} // namespace

std::unique_ptr<PrinterSource> network_source(std::string address, const MachineSettings& settings,
                                              const Documents& documents)
{
    return std::make_unique<NetworkSource>(std::move(address), settings, documents);
}

std::unique_ptr<PrinterSource> usb_source(PrinterInformation& info, std::string usb_port)
{
    return std::make_unique<UsbSource>(info, std::move(usb_port));
}

bool strip_command_response(const fs::path& file)
{
    try {
        // The whole file is read, and everything through the first end tag is dropped:
        // "<cmd>..</cmd><a/>" becomes "<a/>". If nothing follows the tag, the file becomes empty
        // and the result is still true; judging the content is left to is_whole_medium_file.
        const std::string content = read_file(file);
        const std::size_t end = content.find(kReplyEnd);
        if (end == std::string::npos)
            return false;
        replace_file(file, std::string_view(content).substr(end + kReplyEnd.size()));
        return true;
    } catch (const std::system_error&) {
        std::fputs("The receive data response file was not opened.\n", stderr);
        return false;
    }
}

int network_status(const std::string& address, const PrinterFolder& folder, const MachineSettings& settings,
                   const Documents& documents)
{
    ensure_folder(folder.folder);
    return network_source(address, settings, documents)->fetch_capability(folder) ? 0 : -1;
}

int usb_status(const std::string& usb_port, const PrinterFolder& folder)
{
    // The library is opened first, so without it the folder is not even created.
    const std::unique_ptr<PrinterInformation> info = PrinterInformation::open();
    if (!info)
        return 15;
    ensure_folder(folder.folder);
    const std::optional<Bytes> reply =
        info->request(usb_port, PrinterInformation::Status, nullptr, folder.usb_status());
    if (!reply)
        return -1;
    tinyxml2::XMLDocument document;
    if (document.Parse(reinterpret_cast<const char*>(reply->data()), reply->size()) != tinyxml2::XML_SUCCESS)
        return -1;
    // A reply without a response element yields no value, which compares unequal to "OK" and so
    // gives -1.
    const std::optional<std::string> response =
        xml_read_text(document, "cmd/ivec:contents/ivec:param_set/ivec:response");
    return response == "OK" ? 0 : -1;
}

bool rebuild_media_database(PrinterSource& source, const PrinterFolder& folder, XmlFiles& files,
                            const ProgressPoster& progress)
{
    progress.post("Deploying initial XML database..");
    try {
        ensure_folder(folder.folder);
    } catch (const std::system_error& error) {
        std::fputs(fmt::format("Error: {}\n", error.what()).c_str(), stderr);
        return false;
    }
    // A printer whose answers cannot be read would otherwise give a description without its sizes or media, and
    // nobody would learn why.
    const auto unreadable = [](std::string_view what) {
        std::fputs(fmt::format("The printer's {} could not be read from its answer.\n", what).c_str(), stderr);
    };
    progress.post("Getting capabilities..");
    // A capability document that came but cannot be read is only reported. The run stops here only
    // if the fetch failed and the source needs the document.
    const bool fetched = source.fetch_capability(folder);
    if (!fetched || !files.read_text(folder.capability(), "cmd/ivec:contents/ivec:operation"))
        unreadable("capabilities");
    if (!fetched && source.needs_capability())
        return false;
    progress.post("Downloading media..");

    // A missing or unreadable old list counts as empty: every usable medium is then fetched, and
    // no old files are removed.
    const std::vector<PapertypeInfo> old_list =
        is_file(folder.media_list())
            ? parse_papertype_list(files, folder.media_list()).value_or(std::vector<PapertypeInfo>{})
            : std::vector<PapertypeInfo>{};
    // Collected now because the old info files, which hold these names, may be deleted further
    // down.
    const std::set<std::string> old_icc = icc_names_of(files, folder, old_list);

    const fs::path new_list_file = folder.new_media_list();
    // Dropping the downloaded list leaves the old one in force, so the next run finds the same
    // differences.
    const auto give_up = [&] {
        remove_file(new_list_file);
        return false;
    };
    if (!source.fetch_media_list(new_list_file)) {
        unreadable("media list");
        return give_up();
    }
    const std::optional<std::vector<PapertypeInfo>> new_list = parse_papertype_list(files, new_list_file);
    if (!new_list) {
        unreadable("media list");
        return give_up();
    }

    for (std::size_t at = 0; at < new_list->size(); ++at) {
        const PapertypeInfo& entry = (*new_list)[at];
        if (!is_plain_file_name(entry.id) || !is_plain_file_name(entry.checksum)) {
            std::fputs(
                fmt::format("The medium {} of the printer's list has no usable id and checksum; it is left out.\n",
                            at + 1)
                    .c_str(),
                stderr);
            continue;
        }
        // The list entry alone is not enough: a medium whose name or info file has vanished from
        // the folder is fetched again.
        const bool unchanged = std::find(old_list.begin(), old_list.end(), entry) != old_list.end() &&
                               is_file(folder.name_file(entry)) && is_file(folder.info_file(entry));
        if (unchanged)
            continue;
        progress.post(fmt::format("Downloading media {} of {}", at + 1, new_list->size()));
        for (const auto& [format, target] :
             {std::pair{std::string_view("media_name"), folder.name_file(entry)}, {"hmi2", folder.info_file(entry)}})
            if (!source.fetch_medium_file(folder, format, entry.id, target) ||
                !is_whole_medium_file(files, format, target)) {
                unreadable(fmt::format("medium {}", entry.id));
                // A broken file must not stay, since the next run tests only whether it exists
                // when the entry is in the old list.
                remove_file(target);
                return give_up();
            }
    }

    // Whole entries are compared, so a medium with a new checksum counts as dropped under its old
    // entry, and the files of that entry go.
    for (const PapertypeInfo& entry : old_list)
        if (is_plain_file_name(entry.id) && is_plain_file_name(entry.checksum) &&
            std::find(new_list->begin(), new_list->end(), entry) == new_list->end()) {
            remove_file(folder.name_file(entry));
            remove_file(folder.info_file(entry));
        }
    // Read after the downloads, so the new info files count. With old profiles a and b and new
    // profile b, only a is removed; a profile that a remaining medium shares stays.
    const std::set<std::string> new_icc = icc_names_of(files, folder, *new_list);
    for (const std::string& name : old_icc)
        if (is_plain_file_name(name) && !new_icc.contains(name))
            remove_file(folder.folder / name);
    try {
        // Comes last, because once the new list is in place its entries count as downloaded.
        fs::rename(new_list_file, folder.media_list());
    } catch (const fs::filesystem_error&) {
        return give_up();
    }
    return true;
}

} // namespace ov::canon
