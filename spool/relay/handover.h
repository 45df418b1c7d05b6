// What becomes of each page of a relay document: a job in a queue of this computer, a job that `jobclient` sends to
// another computer's queue, or a TIFF file in the spool's "tmp" folder that the layout program may be told of.
#pragma once

#include "platform/fd.h"
#include "platform/settings.h"
#include "spool/relay/cutter.h"

#include <functional>

namespace ov::relay {

enum class Road { Queue, JobClient, Folder };

/// Folder mode holds for any host; otherwise the host decides.
Road choose_road(const RelayPortHeader& header, const std::string& host);

/// Whether the header's profiles are "None" or plain names of files in the colour folder. Throws RelayError.
void check_profiles(const RelayPortHeader& header);

struct HandoverSettings {
    std::string printer;
    /// The host of the printer's line in ov_config; the header's own target host is not looked at.
    std::string host;
    /// The title of the document, which the job names carry.
    std::string document;
    /// How long the queue may stay locked by others. The relay waits longer than the server does: a page that cannot
    /// be queued is lost to the user.
    Duration queue_lock_wait = std::chrono::seconds(90);
    /// How long the print server may take to answer the schedule request.
    Duration notify_wait = std::chrono::seconds(30);
    /// The most pages of one document, and the space that its pages must leave free on the data root's disk.
    int most_pages = SpoolerLimits{}.relay_pages;
    std::uint64_t least_free_space = SpoolerLimits{}.relay_free_space;
    /// Gets the text of each "WARNING:" line: what went wrong without failing the page.
    std::function<void(const std::string&)> warn = [](const std::string&) {};
};

/// Each page's files are made when it starts and removed again when it fails.
class RelayHandover : public PageSink {
public:
    explicit RelayHandover(HandoverSettings settings);
    ~RelayHandover() override;

    std::filesystem::path start_page(const RelayPortHeader& header, int page) override;
    void finish_page() override;
    void abandon_page() noexcept override;

    /// The queue road's job numbers, and the folder road's files, in page order.
    const std::vector<int>& queued_jobs() const { return queued_jobs_; }
    const std::vector<std::filesystem::path>& stored_files() const { return stored_files_; }

private:
    void check_limits(const RelayPortHeader& header, int page) const;
    void start_queued_page(const RelayPortHeader& header, int page);
    void start_job_client_page(const RelayPortHeader& header, int page);
    void start_folder_page(const RelayPortHeader& header);
    void finish_queued_page();
    void finish_job_client_page();
    void finish_folder_page();

    HandoverSettings settings_;
    std::optional<Road> road_;
    std::string host_name_;
    std::int32_t announce_ = 0;
    /// The page in progress.
    int job_ = 0;
    std::filesystem::path image_;
    std::filesystem::path description_;
    std::vector<std::filesystem::path> page_files_;
    std::vector<int> queued_jobs_;
    std::vector<std::filesystem::path> stored_files_;
};

/// Asks the print server of `host` to start the printer's scheduler, as a watching client would. Throws ClientError.
void notify_print_server(const std::string& printer, const std::string& host, Duration wait);

} // namespace ov::relay
