/*
 * Submits one print job and reports its progress and failures through a Reporter. submit_job()
 * opens a client, private for a local host and over the network otherwise, and hands it to a
 * Submission. That queues the job first, since the preview and the texts are sent under the job
 * number from the server's reply, and then sends the extras and starts the queue. Steps signal
 * failure by throwing Failure or ClientError; attempt() turns either into a report and clears
 * result_.complete. A request broken off half-way ends with the connection closed, which makes the
 * steps after it fall away.
 */
#include "spool/client/submit.h"

#include "formats/option_file.h"
#include "formats/text.h"
#include "platform/files.h"
#include "platform/host.h"
#include "spool/client/client.h"

#include <fmt/core.h>
#include <functional>

namespace fs = std::filesystem;

namespace ov::spool {
namespace {

// Files go out in pieces of this size, which bounds the memory for an image and gives the progress
// meter something to count.
constexpr std::size_t kPieceSize = 256 * 1024;
constexpr int kProgressStep = 5;

/// Ends a step of the submission with a report.
struct Failure {
    Message message;
};

std::string file_line(std::uint64_t size)
{
    return announcement(DialogueLetter::File, size);
}

/// Reports how much of `total` bytes is done, at every step of 5 %.
class ProgressMeter {
public:
    // A total of 0 is raised to 1, because advance() divides by it.
    ProgressMeter(Reporter& reporter, std::uint64_t total)
        : reporter_(reporter), total_(std::max<std::uint64_t>(total, 1))
    {
    }

    void advance(std::uint64_t count)
    {
        done_ += count;
        // Rounds down to a multiple of 5. Of 1000 bytes, 130 done is 13 % and reports 10, 140
        // gives 10 again and stays silent, and 150 reports 15.
        const int percent = static_cast<int>(done_ * 100 / total_) / kProgressStep * kProgressStep;
        if (std::exchange(reported_, percent) != percent)
            reporter_.ReportPrintingProgress(percent);
    }

private:
    Reporter& reporter_;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
    int reported_ = 0;
};

// Good for one run(): result_ and may_schedule_ are not reset. It holds references to the client,
// the request and the reporter, which must outlive it.
class Submission {
public:
    Submission(Client& client, const PrintJobRequest& request, Reporter& reporter, bool transfer)
        : client_(client), link_(client.link()), request_(request), reporter_(reporter), transfer_(transfer)
    {
    }

    Submitted run()
    {
        // Watching only makes the progress shown sooner, and the slots for it can all be taken: the job goes anyway.
        bool watching = false;
        try {
            client_.do_watch(request_.printer, WatchCommand::Start);
            watching = true;
        } catch (const ClientError& error) {
            reporter_.ReportPrintingMessage({"Couldn't setup watch.\n%1", {error.what()}});
        }
        do_que_add();
        if (watching) {
            // attempt() clears the flag if the watch cannot be removed, so its value is kept here
            // and put back.
            const bool complete = result_.complete;
            attempt("Couldn't remove watch.\n%1", [&] { client_.do_watch(request_.printer, WatchCommand::Stop); });
            result_.complete = complete; // the job is none the worse for it
        }
        return result_;
    }

private:
    // A failed preview does not hold up the texts, but the profile is sent only after the texts
    // succeeded. Scheduling does not depend on these extras, except where send_profile() has
    // cleared may_schedule_.
    void do_que_add()
    {
        if (attempt("Couldn't queue the job.\n%1", [&] { send_job(); })) {
            attempt("Couldn't transfer the preview.\n%1", [&] { send_preview(); });
            if (attempt("Couldn't transfer the meta files.\n%1", [&] { send_texts(); }))
                attempt("Couldn't transfer the printer profile.\n%1", [&] { send_profile(); });
            if (may_schedule_)
                attempt("Couldn't start printing.\n%1", [&] { schedule(); });
        } else {
            try {
                // Called without attempt(), so that a second failure is not reported on top of the
                // first.
                schedule(); // earlier jobs may be waiting
            } catch (const ClientError&) {
                // The user has been told what matters.
            }
        }
    }

    void schedule() { client_.send_sched_cmd(request_.printer, SchedCommand::Start); }

    /// Runs a step and reports its failure. Once the connection is lost that has been reported, and steps are skipped.
    bool attempt(const char* failure, const std::function<void()>& step)
    {
        if (!client_.is_connected())
            return false;
        try {
            step();
            return true;
        } catch (const ClientError& error) {
            // The error's own words fill the %1 in `failure`. A Failure, in contrast, brings a
            // complete message and `failure` is not used.
            reporter_.ReportError({failure, {error.what()}});
        } catch (const Failure& error) {
            reporter_.ReportError(error.message);
        }
        result_.complete = false;
        return false;
    }

    // The link's own text is thrown away, hence the empty one passed to it. The user sees
    // `failure`, which names the part that could not be sent.
    void send(ByteView bytes, Message failure)
    {
        try {
            link_.send(bytes, "");
        } catch (const ClientError&) {
            throw Failure{std::move(failure)};
        }
    }

    void send(std::string_view text, Message failure) { send(bytes_of(text), std::move(failure)); }

    void begin_stage(const Message& message)
    {
        reporter_.ReportPrintingProgress(0);
        reporter_.ReportPrintingMessage(message);
    }

    // The user_id field carries the index of a text here, and the selector the job number. Both
    // are 0 when the job is first queued and has no number yet.
    Bytes record(std::int32_t selector = 0, std::uint32_t index = 0) const
    {
        return encode({.printer = request_.printer, .job = request_.job_name, .user_id = index, .selector = selector});
    }

    std::string option_lines() const
    {
        const std::string user = user_name();
        JobOptions options{.job_name = request_.job_name,
                           .host = host_name(),
                           .user = user.empty() ? "PC_User" : user,
                           .time = static_cast<std::uint32_t>(seconds_since_1970()),
                           .engine_options = request_.options};
        if (transfer_)
            options.engine_options.push_back("-t");
        // Added for local and transferred jobs alike, whereas "-t" is only for a transfer. Both go
        // into the copy in `options`, so the caller's request stays as it was.
        options.engine_options.push_back("-N");
        const std::string text = format_option_file(options);
        // The server counts a line that is too long as several.
        std::size_t count = 0;
        // A line shorter than kOptionLineLimit counts as one, and a line of exactly that length
        // already as two. The sum has to go out ahead of the text.
        for (const std::string_view line : split_lines(text))
            count += line.size() / kOptionLineLimit + 1;
        return announcement(DialogueLetter::Options, count) + text;
    }

    // Sends the command, the record, the options and the description, followed by the images if
    // they are to be transferred. One reply answers the whole sequence, so nothing is read before
    // its end except the answer about space.
    void send_job()
    {
        // An image that is missing shows before anything is sent.
        const std::uint64_t image_bytes = transfer_ ? size_of_images() : 0;
        if (transfer_)
            send(announcement(Letter::Transfer, QueueRequestRecord::kSize), {"Couldn't send transfer command."});
        else
            send(announcement(Letter::Add, QueueRequestRecord::kSize), {"Couldn't send add command."});
        send(record(), {"Couldn't send queue request."});
        send(option_lines(), {"Couldn't send options."});
        send(file_line(request_.description.size()), {"Couldn't send file size."});
        send(request_.description, {"Couldn't send data file."});
        if (transfer_) {
            ask_for_space(image_bytes);
            // One meter serves all images, so the percentage is of their total size and not of the
            // current file.
            ProgressMeter meter(reporter_, image_bytes);
            // The images go out last to first: with a and b in the request, b is sent before a.
            for (auto image = request_.images.rbegin(); image != request_.images.rend(); ++image)
                send_image(*image, meter);
        }

        const std::vector<std::string> lines = link_.get_response(Letter::Add);
        const std::string text = lines.empty() ? "" : lines[0];
        // The job number is the first word of the reply: "12 queued" gives "12". Without a space,
        // the whole line is tried.
        result_.job = job_number_of(text.substr(0, text.find(' ')));
        // send_preview() and send_texts() use *result_.job unchecked, so a reply without a number
        // must not count as success.
        if (!result_.job)
            link_.fail("PrintClient: Improper response value " + text);
    }

    std::uint64_t size_of_images() const
    {
        std::uint64_t total = 0;
        for (const fs::path& image : request_.images) {
            std::error_code error;
            // On an error file_size() returns the largest value, but that sum is never used, as
            // the check below throws.
            total += fs::file_size(image, error);
            if (error)
                throw Failure{{"Couldn't open %1 in do_que_add().", {image}}};
        }
        return total;
    }

    void ask_for_space(std::uint64_t bytes)
    {
        constexpr char kLetter = static_cast<char>(DialogueLetter::Space);
        // Rounds up, so that a part of a kilobyte counts as a whole one.
        const std::uint64_t kilobytes = (bytes + kKilobyte - 1) / kKilobyte;
        send(fmt::format("{}:{} {}\n", kLetter, request_.images.size(), kilobytes),
             {"Couldn't send total size of files."});
        const std::string line = link_.read_reply_line("Couldn't get response for total size.");
        const auto numbers = numbers_of(line);
        // The server may be waiting for images at this point, so a reply that makes no sense ends
        // the connection and not just the step.
        if (!line.starts_with(kLetter) || !numbers)
            abandon({"Unrecognized response.\n%1", {line}});
        // 0 means there is room. Otherwise the second number is the space available, in kilobytes,
        // and goes into the message.
        if (numbers->first == 0)
            return;
        try {
            // The closing reply still has to be read, or the next request would take it for its
            // own answer.
            link_.get_response(Letter::Add);
        } catch (const ClientError&) {
            // The error reply that follows has nothing to add.
        }
        throw Failure{{"Insufficient space: needed: %1K, avail: %2K",
                       {std::to_string(kilobytes), std::to_string(numbers->second)}}};
    }

    // Once the size is announced, exactly that many bytes must follow. If the file cannot be
    // opened or turns out shorter when read, the request cannot be completed and the connection is
    // given up.
    void send_image(const fs::path& image, ProgressMeter& meter)
    {
        const Message not_sent{"Couldn't send %1.", {image}};
        try {
            const Fd file = open_file(image);
            begin_stage({"Transferring %1", {image.filename()}});
            const std::uint64_t size = size_of_file(file.get());
            send(file_line(size), {"Couldn't send file size."});
            Bytes piece;
            // A file of 600000 bytes goes out as two pieces of 262144 and one of 75712. For an
            // empty file only the size line is sent.
            for (std::uint64_t done = 0; done < size; done += piece.size()) {
                piece.resize(std::min<std::uint64_t>(size - done, kPieceSize));
                if (read_fully(file.get(), piece) != piece.size())
                    abandon(not_sent);
                send(piece, not_sent);
                meter.advance(piece.size());
            }
        } catch (const std::system_error&) {
            abandon({"Couldn't open %1 in do_que_add().", {image}});
        }
    }

    /// Only hanging up ends a request half-way. The server then drops what it has received.
    [[noreturn]] void abandon(Message message)
    {
        link_.close();
        throw Failure{std::move(message)};
    }

    void send_preview()
    {
        if (request_.preview.empty())
            return;
        begin_stage({"Transferring preview data."});
        // The count covers the record and the preview together, as both follow the one command
        // line.
        send(announcement(Letter::SavePreview, QueueRequestRecord::kSize + request_.preview.size()),
             {"Couldn't send preview command."});
        send(record(*result_.job), {"Couldn't send preview data request."});
        send(request_.preview, {"Couldn't send preview data."});
        link_.get_response(Letter::SavePreview);
    }

    void send_texts()
    {
        const std::vector<Bytes>& texts = request_.texts;
        if (!texts.empty())
            begin_stage({"Transferring meta files."});
        for (std::uint32_t index = 0; index < texts.size(); ++index) {
            const std::string number = std::to_string(index);
            send(announcement(Letter::SaveText, QueueRequestRecord::kSize + texts[index].size()),
                 {"Couldn't send metadata command #%1", {number}});
            send(record(*result_.job, index), {"Couldn't send metadata request #%1", {number}});
            send(texts[index], {"Couldn't send metadata #%1", {number}});
            // Each text is answered before the next is sent, so a refusal ends the stage at the
            // text it concerns.
            link_.get_response(Letter::SaveText);
            // Uses the index and not the number done: two texts report 0 and then 50.
            reporter_.ReportPrintingProgress(static_cast<int>(index * 100 / texts.size()));
        }
    }

    /// Gives the text of the reply.
    std::vector<std::string> name_profile(Letter letter)
    {
        // The closing NUL is part of what is sent and counted, so "p.icc" is announced with 6
        // bytes.
        const std::string name = request_.profile_name + '\0';
        send(announcement(letter, name.size()), {"Couldn't send profile inquiry."});
        send(name, {"Couldn't send profile inquiry request."});
        return link_.get_response(letter);
    }

    void send_profile()
    {
        if (request_.profile_name.empty())
            return;
        begin_stage({"Inquiring about printer profile.."});
        const std::vector<std::string> presence = name_profile(Letter::CheckProfile);
        const ByteView data = request_.profile_data;
        // The profile is sent only if the server says in exactly these words that it lacks it, and
        // there is data to send. Any other answer ends the stage without an error.
        if (presence.empty() || presence[0] != kProfileMissingText || data.empty())
            return;

        begin_stage({"Transferring printer profile (%1 bytes)..", {std::to_string(data.size())}});
        // A server that will not even take the profile is not asked to print with it.
        may_schedule_ = false;
        // If this throws, the line below is not reached and may_schedule_ stays false, which keeps
        // do_que_add() from starting the queue. A failure later in the transfer does not have that
        // effect.
        name_profile(Letter::AddProfile);
        may_schedule_ = true;
        send(file_line(data.size()), {"Couldn't send profile request."});
        ProgressMeter meter(reporter_, data.size());
        for (std::size_t done = 0; done < data.size(); done += kPieceSize) {
            const ByteView piece = data.subspan(done, std::min(data.size() - done, kPieceSize));
            send(piece, {"Couldn't send %1.", {request_.profile_name}});
            meter.advance(piece.size());
        }
        // The second reply to the same request: the first accepted the name, this one answers for
        // the data.
        link_.get_response(Letter::AddProfile);
    }

    Client& client_;
    Link& link_;
    const PrintJobRequest& request_;
    Reporter& reporter_;
    const bool transfer_;
    bool may_schedule_ = true;
    Submitted result_{.connected = true, .complete = true};
};

} // namespace

std::string Message::str() const
{
    std::string result;
    for (std::string_view rest = text; !rest.empty();) {
        // "%1" gives index 0. "%0" gives -1, which the cast turns into a huge number, so it fails
        // the test below like a marker without an argument and is copied as it stands.
        const auto index = static_cast<std::size_t>(rest.size() > 1 && rest[0] == '%' ? rest[1] - '1' : -1);
        const bool is_marker = index < arguments.size();
        result += is_marker ? std::string_view(arguments[index]) : rest.substr(0, 1);
        // Moves past the marker in the pattern alone. Inserted text is not searched again, so a
        // "%2" inside an argument stays as it is.
        rest.remove_prefix(is_marker ? 2 : 1);
    }
    return result;
}

Submitted submit_job(const PrintJobRequest& request, Reporter& reporter, ClientSettings settings)
{
    reporter.ReportPrintingProgress(0);
    reporter.ReportPrintingMessage({"Printing.."});
    const bool local = is_local_host(request.printer_host);
    std::optional<Client> client;
    try {
        client =
            local ? Client::start_local_server(settings) : Client::connect_to_server(request.printer_host, settings);
    } catch (const ClientError& error) {
        reporter.ReportError(
            {local ? "Can't connect to local server..\n%1" : "Couldn't connect to remote print server.\n%1",
             {error.what()}});
        return {};
    }
    // A local server gets no images unless the request insists on a transfer, while a remote one
    // always does. `client` is declared outside the try block so that it lives until run() is
    // done.
    return Submission(*client, request, reporter, !local || request.always_transfer).run();
}

} // namespace ov::spool
