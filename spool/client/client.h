// The requests with which a client watches and controls the queues of one print server.
//
//     Client client = Client::connect_to_server(host, {.role = Role::Viewer, .interrupter = &closing});
//     for (const QueueListEntry& entry : client.get_que_list(printer, JobList::Saved)) ...
#pragma once

#include "formats/queue_files.h"
#include "spool/client/link.h"

#include <memory>

namespace ov::spool {

/// Every call throws ClientError when it fails, and destroying the client disconnects. Jobs go by their numbers.
class Client {
public:
    /// Through the host's TCPMUX listener, even for this computer.
    static Client connect_to_server(const std::string& host, ClientSettings settings = {});
    /// To a private server on two pipes, which needs no listener.
    static Client start_local_server(ClientSettings settings = {});

    /// False after a failure that closed the connection.
    bool is_connected() const { return link_->is_open(); }
    Link& link() { return *link_; }

    std::vector<std::string> get_printers();
    /// The names come without their line ends; `job_number_of(entry.request_file)` is the job's number.
    std::vector<QueueListEntry> get_que_list(const std::string& printer, JobList list);
    PrinterStatusRecord get_status(const std::string& printer);
    /// The end of the log that all printers share.
    std::string get_que_log(const std::string& printer);
    /// An image file. A job without one is Refused.
    Bytes do_get_preview(const std::string& printer, int job);

    void do_watch(const std::string& printer, WatchCommand command);
    /// The `Change` bits raised for the watched printer since the last call.
    unsigned do_heartbeat();
    void set_queue_flag(const std::string& printer, Change change);

    /// Without jobs, these four send nothing.
    void do_que_jobs_kill(const std::string& printer, std::span<const int> jobs);
    void do_que_jobs_remove(const std::string& printer, std::span<const int> jobs);
    void do_que_remove_saved_jobs(const std::string& printer, std::span<const int> jobs);
    /// Job i goes to position `start` + i + 1, so -1 puts them at the head.
    void do_que_jobs_resubmit(const std::string& printer, std::span<const int> jobs, int start);
    void do_que_job_move(const std::string& printer, int job, int position);

    void send_sched_cmd(const std::string& printer, SchedCommand command);
    void send_cut_job(const std::string& printer, int job);
    /// `target` is the root folder of a volume that is mounted on the server's computer.
    void send_save_cut_job(const std::string& printer, int job, const std::string& target);

private:
    explicit Client(std::unique_ptr<Link> link) : link_(std::move(link)) {}

    /// A record that says who is asking.
    Bytes command_record(const std::string& printer, std::optional<int> job, std::int32_t selector = 0) const;
    Bytes job_records(const std::string& printer, std::span<const int> jobs) const;
    void command(Letter letter, ByteView body, std::string_view not_sent);

    std::unique_ptr<Link> link_;
};

/// The status as the queue viewer shows it.
struct StatusText {
    std::string line;
    int percent = 0;
};
StatusText get_status_text(const PrinterStatusRecord& status);

} // namespace ov::spool
