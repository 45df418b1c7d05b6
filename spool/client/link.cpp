/*
 * Carries the client's side of the conversation with a print server, over a socket or over the
 * pipes of a child process. Both constructors set output_fd_ and then call greet(), which creates
 * in_, waits for the server's go-ahead and runs the test. From then on in_ doubles as the mark of
 * an open connection. Stream reads and writes pass through on_stream(), which closes the link on
 * failure and turns the error into a ClientError. Replies are built up in layers: read_line(),
 * then read_reply_line() for prompts and errors, then get_response().
 */
#include "spool/client/link.h"

#include "formats/tcpgate_conf.h"
#include "formats/text.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/socket.h"

#include <fmt/core.h>

using namespace std::chrono_literals;

namespace ov::spool {
namespace {

/// Bounds on what a server may send, so that a faulty one cannot keep its client busy or fill its memory.
constexpr int kMostLines = 100;
// A line that reaches this length counts as cut off, and read_line() fails.
constexpr std::size_t kLongestLine = 64 * 1024;
constexpr std::int64_t kLargestBody = 256 * 1024 * 1024;

// Limits how long the destructor may be held up by a server that does not react.
constexpr Duration kQuitWait = 1s;

// The texts that differ by role. `prefix` is put in front by prefixed(), while the others are
// passed on by the function that meets the failure.
struct Wording {
    std::string_view prefix;
    const char* connect_failed;
    const char* service_line_not_sent;
    const char* no_test_reply;
    const char* test_text_cut_short;
};

constexpr Wording kSubmitterWording{
    "PrintClient: ", "connect socket error: ", "couldn't send request in connect_to_server.",
    "no response in do_test()", "Error: couldn't get buffer in do_que_time()"};
constexpr Wording kViewerWording{"", "connect:", "Couldn't send request in connect_to_server.",
                                 "no response in do_test().", "Error: couldn't get buffer in do_que_time()."};

const Wording& wording_for(const ClientSettings& settings)
{
    return settings.role == Role::Viewer ? kViewerWording : kSubmitterWording;
}

std::string prefixed(const ClientSettings& settings, std::string_view text)
{
    return fmt::format("{}{}", wording_for(settings).prefix, text);
}

// Returns normally for any other error, so callers run it first and then choose their own kind of
// failure.
void throw_if_interrupted(const std::system_error& error)
{
    if (error.code() == std::errc::operation_canceled)
        throw ClientError(ClientError::Interrupted, error.code().message());
}

Fd connect_to_listener(const std::string& host, const ClientSettings& settings)
{
    try {
        return tcp_connect(host.empty() ? "localhost" : host, tcpmux_port(),
                           {settings.connect_wait, settings.interrupter});
    } catch (const std::system_error& error) {
        throw_if_interrupted(error);
        const std::error_code code = error.code();
        // Resolver errors have a category of their own, which tells an unknown name from a host
        // where nothing accepted the connection.
        if (code.category() == resolver_category())
            throw ClientError(ClientError::UnknownHost,
                              prefixed(settings, fmt::format("{} unknown host({}).", host, code.value())));
        throw ClientError(ClientError::NotListening,
                          prefixed(settings, fmt::format("{}{} ({})", wording_for(settings).connect_failed,
                                                         code.value(), code.message())));
    }
}

bool has_letter(std::string_view line, Letter letter)
{
    return line.starts_with(static_cast<char>(letter));
}

// Puts newlines between lines, not after the last: "a" and "b" give "a\nb".
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += text.empty() ? line : '\n' + line;
    return text;
}

} // namespace

// The members are initialized in the order of their declaration, so socket_ is connected before
// output_fd_ copies its descriptor. If greet() throws, ~Link() does not run, but socket_ is still
// destroyed.
Link::Link(const std::string& host, ClientSettings settings)
    : settings_(settings), socket_(connect_to_listener(host, settings)), output_fd_(socket_.get())
{
    greet(socket_.get());
}

Link::Link(ClientSettings settings) : settings_(settings)
{
    try {
        server_.emplace(Command{
            .program = GetSpoolFolder() / kPrintServerName, .input = Redirect::Piped, .output = Redirect::Piped});
    } catch (const std::system_error& error) {
        throw ClientError(ClientError::NotListening, prefixed(settings_, error.what()));
    }
    // The names are the child's: its input is where this side writes, and its output is what
    // greet() reads.
    output_fd_ = server_->input.get();
    greet(server_->output.get());
}

Link::~Link()
{
    if (!is_open())
        return;
    const Wait brief{kQuitWait, settings_.interrupter};
    // Writes directly instead of through send(), which would throw a ClientError that the handler
    // below does not catch. An exception leaving a destructor ends the program.
    try {
        write_all(output_fd_, std::string{static_cast<char>(Letter::Quit), '\n'}, brief);
        if (server_)
            server_->wait_for(brief);
        else
            close_socket(std::move(socket_), brief);
    } catch (const std::system_error&) {
        // Closing ends the server just as well.
    }
}

void Link::close()
{
    // From here on is_open() is false, and on_stream() refuses further work before it touches a
    // closed descriptor.
    in_.reset();
    socket_ = {};
    if (server_) {
        // It ends by itself, and first clears away what it had half received.
        server_->input = {};
        server_->output = {};
        server_->detach();
    }
}

void Link::fail(std::string_view text)
{
    close();
    throw ClientError(ClientError::Broken, std::string(text));
}

// Runs one read or write and passes on its result. `failure` becomes the text of the error,
// followed by the system's message in brackets if there is one.
template <class Action>
auto Link::on_stream(std::string_view failure, Action action)
{
    if (!is_open())
        fail(failure);
    try {
        return action();
    } catch (const StreamError&) {
        fail(failure);
    } catch (const std::system_error& error) {
        // Closing comes first because throw_if_interrupted() may throw, and an interrupted
        // connection must not stay open either.
        close();
        throw_if_interrupted(error);
        fail(fmt::format("{} ({})", failure, error.code().message()));
    }
}

void Link::send(ByteView bytes, std::string_view failure)
{
    on_stream(failure, [&] { write_all(output_fd_, bytes, wait_); });
}

void Link::send(Letter letter, ByteView body, std::string_view failure)
{
    send(announcement(letter, body.size()).append(text_of(body)), failure);
}

std::string Link::read_line(std::string_view failure)
{
    std::optional<std::string> line = on_stream(failure, [&] { return in_->read_line(kLongestLine); });
    // No line at all and a line that fills the limit are treated alike. The rest of a cut line
    // would otherwise pass for the next one.
    if (!line || line->size() == kLongestLine)
        fail(failure);
    if (line->ends_with('\r'))
        line->pop_back();
    return std::move(*line);
}

Bytes Link::read_bytes(std::int64_t count, std::string_view failure)
{
    // Checked before the cast below, which would turn a count of -1 into an enormous size.
    if (count < 0 || count > kLargestBody)
        fail(failure);
    return on_stream(failure, [&] { return in_->read_bytes(static_cast<std::size_t>(count)); });
}

// The connect wait covers the greeting and the test. The reply wait takes over at the end, and in_
// has to be given it separately.
void Link::greet(int input_fd)
{
    wait_ = {settings_.connect_wait, settings_.interrupter};
    in_.emplace(input_fd, wait_);
    // A listener must be told which service is wanted. A private server was started directly and
    // gets no such line.
    if (socket_)
        send(fmt::format("{}\r\n", kPrintServerName),
             prefixed(settings_, wording_for(settings_).service_line_not_sent));
    // Lines before the one with '+' are passed over. If the hundredth line has neither '+' nor
    // '-', its text becomes the failure.
    for (int count = 1;; ++count) {
        const std::string line = read_line(prefixed(settings_, "No data from server."));
        if (line.starts_with('+'))
            break;
        if (line.starts_with('-'))
            fail("Got NAK: " + line.substr(1));
        if (count == kMostLines)
            fail("Server Output: " + line);
    }
    do_test();
    wait_.timeout = settings_.reply_wait;
    in_->set_wait(wait_);
}

void Link::do_test()
{
    const std::string no_reply = prefixed(settings_, wording_for(settings_).no_test_reply);
    send("t: 0  0\n", no_reply);
    // The reply line carries a code and a byte count: "t: 0 11" is followed by 11 bytes, which
    // must hold the expected text.
    const std::string line = read_reply_line(no_reply);
    const auto numbers = numbers_of(line);
    if (!has_letter(line, Letter::Test) || !numbers)
        fail("do_test: improper response " + line);
    const Bytes body = read_bytes(numbers->second, wording_for(settings_).test_text_cut_short);
    if (const std::string text = wire_reader(body).text(body.size()); text != kAliveText)
        fail("do_test: improper response " + text);
}

// The first number is the code, the second the count of text lines that follow. With 1 and 2, two
// lines are read and returned with code 1. More than 100 lines are refused before any is read.
Link::Reply Link::read_reply_text(std::string_view first_line)
{
    const std::string improper = prefixed(settings_, fmt::format("Improper response value {}", first_line));
    const auto numbers = numbers_of(first_line);
    if (!numbers || numbers->second > kMostLines)
        fail(improper);
    Reply reply{.code = numbers->first};
    while (std::ssize(reply.lines) < numbers->second)
        reply.lines.push_back(read_line(improper));
    return reply;
}

std::string Link::read_reply_line(std::string_view failure)
{
    for (int prompts = 0; prompts < kMostLines; ++prompts) {
        std::string line = read_line(failure);
        if (has_letter(line, Letter::Error)) {
            // The text is read in full before the throw, so the connection stays in step and can
            // take another request. With code 0 the line itself goes back to the caller, its text
            // already consumed.
            if (const Reply reply = read_reply_text(line); reply.code != 0)
                throw ClientError(ClientError::Refused, joined(reply.lines));
        }
        if (!has_letter(line, Letter::Prompt))
            return line;
        // There is nobody to ask, and 0 says only that the text was read.
        read_reply_text(line);
        send(Letter::Prompt, {}, prefixed(settings_, "Couldn't send resp in get_response"));
    }
    fail(failure);
}

std::vector<std::string> Link::get_response(Letter expected)
{
    const std::string line = read_reply_line(prefixed(settings_, "No data from server."));
    // The wrong letter means the two sides are out of step, so the connection is closed. A nonzero
    // code is an ordinary refusal and leaves it open.
    if (!has_letter(line, expected))
        fail(prefixed(settings_, "Improper response value " + line));
    Reply reply = read_reply_text(line);
    if (reply.code != 0)
        throw ClientError(ClientError::Refused, joined(reply.lines));
    return std::move(reply.lines);
}

std::string announcement(Letter letter, std::uint64_t count)
{
    return fmt::format("{}:{}\n", static_cast<char>(letter), count);
}

std::string announcement(DialogueLetter letter, std::uint64_t count)
{
    return fmt::format("{}:{}\n", static_cast<char>(letter), count);
}

// For "t: 0 11" the letter and colon are dropped and the result is the pair 0 and 11. If either
// number is missing there is no result.
std::optional<std::pair<std::int64_t, std::int64_t>> numbers_of(std::string_view reply_line)
{
    if (reply_line.empty())
        return std::nullopt;
    reply_line.remove_prefix(1);
    if (reply_line.starts_with(':')) // the status reply has none
        reply_line.remove_prefix(1);
    // Each scan moves reply_line past the number it read, so the order of these two calls matters.
    const auto first = scan_number<std::int64_t>(reply_line);
    const auto second = scan_number<std::int64_t>(reply_line);
    if (!first || !second)
        return std::nullopt;
    return std::pair(*first, *second);
}

Bytes encode(const QueueRequestRecord& record)
{
    // Cut short, it might be the name of another printer.
    if (record.printer.size() >= kPrinterFieldSize)
        throw ClientError(ClientError::Refused, fmt::format("The printer name {} is too long.", record.printer));
    ByteWriter out = wire_writer();
    record.write(out);
    return out.take();
}

} // namespace ov::spool
