/*
 * Greets the client, prepares the data root and then answers requests one after another on the
 * standard streams. The first character of a request line picks a row of the service table, and
 * that row's handler does the work and writes its own answer. Handlers report failure by throwing;
 * the exception becomes a text that travels back to the request loop, the one place here that
 * sends it as an error reply. One ClientState lasts for the whole loop, so a later request sees
 * what an earlier one stored in it.
 */
#include "spool/server/server.h"

#include "formats/spool_folder.h"
#include "formats/text.h"
#include "platform/files.h"
#include "platform/path_checks.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/socket.h"
#include "spool/queue/spool_log.h"
#include "spool/server/failure.h"
#include "spool/server/handlers.h"

#include <fmt/core.h>

namespace ov::print_server {
namespace {

using spool::Letter;

// The table fills these fields by position, so a row that sets `echoed` must spell out both
// messages before it, while a shorter row keeps the defaults.
struct Service {
    Letter letter;
    Handler* handler;
    /// The message for a body that is too large to hold.
    const char* out_of_memory = "PrintServer: out of memory.";
    // Sent when the handler lets InputEnded escape. A handler that catches it itself can give a
    // more exact message.
    const char* input_ended = "PrintServer: the request ends early.";
    /// Its failures are also written among the server's own messages.
    bool echoed = false;
};

// clang-format off
constexpr Service kServices[] = {
    {Letter::Add,          do_add_req,           "PrintServer: out of memory in do_add_req()."},
    {Letter::Transfer,     do_transfer_req,      "PrintServer: out of memory in do_add_req()."},
    {Letter::Remove,       do_remove_job,        "PrintServer: out of memory in do_remove_jobs()."},
    {Letter::Kill,         do_kill_current_job,  "PrintServer: out of memory in do_kill_current_jobs()."},
    {Letter::Move,         do_move_job,          "PrintServer: out of memory in do_move_job()."},
    {Letter::Resubmit,     unremove_jobs,        "PrintServer: out of memory in unremove_job()."},
    {Letter::SaveEdited,   do_save_edited_job,   "PrintServer: out of memory in do_save_edited_job().",
                                                 "PrintServer: couldn't get request in  do_save_edited_job()."},
    {Letter::RemoveSaved,  do_remove_saved_jobs, "PrintServer: out of memory in do_remove_saved_jobs()."},
    {Letter::Schedule,     do_sched_cmd,         "PrintServer: out of memory in do_sched_cmd()."},
    {Letter::Cut,          do_cut_job,           "", "Could not read data in do_cut_job()."},
    {Letter::SaveCut,      do_save_cut_job,      "", "Could not read data in do_save_cut_job()."},
    {Letter::ListPrinters, get_sub_dirs,         "PrintServer: out of memory in get_dir_ents()."},
    {Letter::ListJobs,     procquereq,           "PrintServer: out of memory in getquereq()."},
    {Letter::Status,       get_progress,         "PrintServer: out of memory in get_progress()."},
    {Letter::Log,          send_log_req,         "PrintServer: out of memory in get_log_req()."},
    {Letter::SendJob,      sendjobreq,           "PrintServer: out of memory in getquereq()."},
    {Letter::GetSavedFile, do_get_data_file,     "Out of memory in do_get_data_file().",
                                                 "Error during reading command"},
    {Letter::SavePreview,  do_save_preview,      "Out of memory in do_save_preview().",
                                                 "Could not read data in do_save_preview().", true},
    {Letter::GetPreview,   do_get_preview,       "Out of memory in do_get_preview().",
                                                 "Could not read data in do_get_preview().", true},
    {Letter::SaveText,     do_save_text_file,    "Out of memory in do_save_text_file().",
                                                 "Could not read data in do_save_text_file().", true},
    {Letter::CheckProfile, do_check_for_profile, "Out of memory in do_check_for_profile()."},
    {Letter::AddProfile,   do_add_profile,       "Out of memory in do_check_for_profile()."},
    {Letter::PutFile,      do_put_file,          "PrintServer: out of memory in do_put_file().",
                                                 "PrintServer: couldn't get file request in do_put_file()."},
    {Letter::GetFile,      do_get_file,          "PrintServer: out of memory in do_get_file()."},
    {Letter::Watch,        do_setup_watch,       "PrintServer: out of memory in do_setup_watch().",
                                                 "PrintServer: could not read stdin in do_setup_watch()."},
    {Letter::RaiseFlag,    set_queue_flag,       "Out of memory in set_queue_flag()."},
    {Letter::Heartbeat,    do_heartbeat},
    {Letter::Test,         do_test},
};
// clang-format on

/// The message when the request failed.
std::optional<std::string> run_handler(const Service& service, ClientState& client, Request& request)
{
    // These exceptions end the request but not the connection. A RequestError already carries its
    // finished message, while the others get theirs from the table row or a common prefix. An
    // exception that fits no clause passes on to serve(), which catches only ConnectionLost.
    try {
        service.handler(client, request);
        return std::nullopt;
    } catch (const RequestError& error) {
        return error.what();
    } catch (const InputEnded&) {
        return service.input_ended;
    } catch (const std::bad_alloc&) {
        return service.out_of_memory;
    } catch (const StreamError& error) {
        return fmt::format("PrintServer: malformed request: {}.", error.what());
    } catch (const std::system_error& error) {
        return fmt::format("PrintServer: {}", error.what());
    }
}

// Runs the handler and, for an echoed service, copies the failure to standard error. The client
// still gets the same message, because the failure is returned either way.
std::optional<std::string> attempt(const Service& service, ClientState& client, Request& request)
{
    std::optional<std::string> failure = run_handler(service, client, request);
    if (failure && service.echoed)
        std::fputs(fmt::format("{}\n", *failure).c_str(), stderr);
    return failure;
}

// Gives the failure message, or nothing when the handler succeeded. Only the first character of
// `line` counts here; the handler gets the rest through `request`. An empty line matches no row
// and so ends as an unknown request.
std::optional<std::string> dispatch(std::string_view line, ClientState& client, Request& request)
{
    // The first matching row wins, so a second row with the same letter would never be reached.
    for (const Service& service : kServices)
        if (line.starts_with(static_cast<char>(service.letter)))
            return attempt(service, client, request);
    return fmt::format("Unknown service request({}).", trim(line.substr(0, 1)));
}

ServerSettings settings_for_standard_streams()
{
    ServerSettings settings{.scheduler = program_folder() / "sched",
                            .largest_description = spooler_limits().largest_description};
    // Asking for the endpoints doubles as the test for a socket: on a pipe the first call throws,
    // both addresses keep their defaults, and ownership of the data root decides `trusted`. With a
    // socket `trusted` is not touched.
    try {
        settings.client_address = peer_endpoint(kStandardInput).address;
        settings.own_address = local_endpoint(kStandardInput).address;
    } catch (const std::system_error&) {
        // Pipes, from a program of this computer.
        settings.trusted = is_own_folder(data_root());
    }
    return settings;
}

/// Messages name files relative to the data root, wherever the name came from: the system's texts name them whole.
std::string without_data_root(std::string message)
{
    // The slash makes the match end at a folder boundary: with the root /srv/ov, "/srv/ov/tmp/a"
    // becomes "tmp/a" but "/srv/ov2/a" stays whole. It also keeps the search text from being
    // empty, which would match for ever.
    const std::string root = data_root().string() + '/';
    // Each round searches from the start again and shortens the message, so the loop ends, and a
    // match that an erasure has just formed is found too.
    for (std::size_t at; (at = message.find(root)) != message.npos;)
        message.erase(at, root.size());
    return message;
}

/// Removes what servers that were killed during an upload left behind. A day is longer than any upload takes.
void remove_stale_uploads()
{
    namespace fs = std::filesystem;
    constexpr auto kStale = std::chrono::hours(24);
    const auto cutoff = fs::file_time_type::clock::now() - kStale;
    // Cleaning up is optional work. A folder that cannot be opened gives the end iterator at once,
    // and a failed step ends the walk of that folder instead of stopping the server.
    std::error_code ignored;
    for (const fs::path& top : {spool_folder(), GetColorFolder()}) {
        for (auto entry = fs::recursive_directory_iterator(top, ignored); entry != fs::recursive_directory_iterator();
             entry.increment(ignored)) {
            // Entries directly in `top` have depth 0, so the walk still sees the files in
            // top/a/b/c but does not enter a folder inside c.
            if (entry.depth() >= 3)
                entry.disable_recursion_pending();
            // Prefix, file type and age must all fit. The age test spares the uploads that other
            // server processes are still writing.
            if (entry->path().filename().native().starts_with(kReplacementPrefix) && entry->is_regular_file(ignored) &&
                entry->last_write_time(ignored) < cutoff)
                fs::remove(entry->path(), ignored);
        }
    }
}

} // namespace

int serve(InputStream& in, OutputStream& out, const ServerSettings& settings)
{
    // Made once, outside the loop, since the printer monitor that one request sets up is read by
    // later heartbeats.
    ClientState client{settings, Connection(in, out)};
    try {
        while (const std::optional<std::string> line = client.connection.read_line()) {
            // Quit is handled here and not in the table, because a handler has no way to end the
            // loop.
            if (line->starts_with(static_cast<char>(Letter::Quit)))
                return 0;
            Request request(client.connection, *line);
            if (const std::optional<std::string> failure = dispatch(*line, client, request))
                client.connection.reply_error(without_data_root(*failure));
            // The answer goes out before the remainder of the request is skipped. Otherwise a
            // client that waits for the answer before it sends more could leave both sides
            // waiting.
            client.connection.flush();
            // Needed after a failure above all: unread bytes of the body would be taken for the
            // next request line.
            request.skip_rest();
        }
    } catch (const ConnectionLost&) {
        // The same as the end of the input.
    }
    return 1;
}

int run()
{
    // Written straight to the descriptor before any file work, so the client does not wait for the
    // cleaning up.
    write_all(kStandardOutput, spool::kGreeting);
    // A failure here skips the steps after it, but the client is served all the same.
    try {
        InitDataRoot();
        spool::trunc_log();
        remove_stale_uploads();
    } catch (const std::system_error& error) {
        std::fputs(fmt::format("trunc_log: {}\n", error.what()).c_str(), stderr);
    }
    // A client that neither sends nor reads must not keep its server, and what that server holds, for ever.
    const Wait idle{spooler_limits().idle_client};
    InputStream in(kStandardInput, idle);
    OutputStream out(kStandardOutput, idle);
    return serve(in, out, settings_for_standard_streams());
}

} // namespace ov::print_server
