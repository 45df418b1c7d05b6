#include "gateways/canon_xml/chmp.h"

#include "formats/text.h"
#include "platform/files.h"
#include "platform/socket.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <thread>

namespace ov::canon {
namespace {

constexpr std::size_t kPostHeadLimit = 1024;
constexpr std::size_t kPiece = 65536;
constexpr int kPollAttempts = 10;
/// The fourth failure of a command, or of a whole resource exchange, ends it.
constexpr int kFailuresAllowed = 4;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

bool is_ipv6(std::string_view address)
{
    return address.find(':') != std::string_view::npos;
}

std::string host_header(std::string_view address)
{
    return is_ipv6(address) ? fmt::format("[{}]", address) : std::string(address);
}

std::string_view skip_blanks(std::string_view text)
{
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

/// The value of a header field, found in any letter case.
std::optional<std::string_view> field_of(std::string_view head, std::string_view name)
{
    for (std::string_view line : split(head, '\n')) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() > name.size() && line[name.size()] == ':' &&
            equals_ignoring_case(line.substr(0, name.size()), name))
            return skip_blanks(line.substr(name.size() + 1));
    }
    return std::nullopt;
}

/// How long to wait before a command goes out again after this failure; nothing for one that ends the list.
std::optional<Duration> retry_wait(Chmp code, Duration busy, Duration timed_out)
{
    switch (code) {
    case Chmp::InvalidParameter:
    case Chmp::TooManySessions:
    case Chmp::FailedToConnect:
        return busy;
    case Chmp::ReadingTimeout:
    case Chmp::WritingTimeout:
        return timed_out;
    default:
        return std::nullopt;
    }
}

Chmp store_reply(const std::filesystem::path& file, const Bytes& reply)
{
    try {
        replace_file(file, text_of(reply));
        return Chmp::Success;
    } catch (const std::system_error&) {
        std::fputs(fmt::format("{} was not opened\n", file.string()).c_str(), stderr);
        return Chmp::Fatal;
    }
}

} // namespace

std::string_view chmp_error_text(Chmp code)
{
    switch (code) {
    case Chmp::Success:
        return "Success\n";
    case Chmp::NoContent:
        return "No content\n";
    case Chmp::Fatal:
        return "Connection error : Fatal\n";
    case Chmp::UnknownInterface:
        return "Connection error : Unknown interface type\n";
    case Chmp::InvalidHandle:
        return "Connection error : Invalid handle\n";
    case Chmp::InvalidOperation:
        return "Connection error : Invalid operation\n";
    case Chmp::InvalidAddress:
        return "Connection error : Invalid IPAddress format\n";
    case Chmp::FailedToResolve:
        return "Connection error : Failed to resolve\n";
    case Chmp::FailedToConnect:
        return "Connection error : Failed to connect\n";
    case Chmp::TooManySessions:
        return "Connection error : Too match sessions\n";
    case Chmp::Conflict:
        return "Connection error : Operation conflicted\n";
    case Chmp::WritingTimeout:
        return "Connection error : Writing timeout\n";
    case Chmp::ReadingTimeout:
        return "Connection error : Reading timeout\n";
    case Chmp::Aborted:
        return "Connection error : Connection aborted\n";
    case Chmp::InvalidParameter:
        return "Connection error : Invalid parameter\n";
    case Chmp::UnknownOption:
        return "Connection error : Inknown optiontype\n";
    case Chmp::ResponseError:
        return "Connection error : Response error\n";
    }
    return "Connection error : Unknown error\n";
}

bool ChunkedBody::take_line(ByteView& bytes, std::string& line)
{
    while (!bytes.empty()) {
        const char c = static_cast<char>(bytes.front());
        bytes = bytes.subspan(1);
        if (c == '\n')
            return true;
        if (c != '\r')
            line += c;
        if (line.size() > kPiece) {
            state_ = State::Broken;
            return false;
        }
    }
    return false;
}

bool ChunkedBody::feed(ByteView bytes)
{
    while (!bytes.empty() && state_ != State::Done && state_ != State::Broken) {
        switch (state_) {
        case State::SizeLine: {
            if (!take_line(bytes, line_))
                break;
            std::string_view size = line_;
            size = size.substr(0, size.find(';'));
            while (size.ends_with(' '))
                size.remove_suffix(1);
            std::size_t value = 0;
            const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), value, 16);
            line_.clear();
            if (size.empty() || error != std::errc() || end != size.data() + size.size() ||
                value > kLargestReply - body_.size()) {
                state_ = State::Broken;
                break;
            }
            left_ = value;
            state_ = value == 0 ? State::Trailer : State::Data;
            break;
        }
        case State::Data: {
            const std::size_t taken = std::min(left_, bytes.size());
            body_.insert(body_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
            bytes = bytes.subspan(taken);
            left_ -= taken;
            if (left_ == 0)
                state_ = State::DataEnd;
            break;
        }
        case State::DataEnd:
            if (take_line(bytes, line_)) {
                state_ = line_.empty() ? State::SizeLine : State::Broken;
                line_.clear();
            }
            break;
        case State::Trailer:
            if (take_line(bytes, line_)) {
                if (line_.empty())
                    state_ = State::Done;
                line_.clear();
            }
            break;
        case State::Done:
        case State::Broken:
            break;
        }
    }
    return state_ != State::Done && state_ != State::Broken;
}

Chmp status_of_head(std::string_view head)
{
    if (!head.starts_with("HTTP/"))
        return Chmp::InvalidParameter;
    head.remove_prefix(5);
    if (!head.starts_with("1.0 ") && !head.starts_with("1.1 "))
        return Chmp::Aborted;
    const std::string_view status = skip_blanks(head.substr(4));
    if (status.starts_with("200 "))
        return skip_blanks(status.substr(4)).starts_with("OK") ? Chmp::Success : Chmp::InvalidParameter;
    if (status.starts_with("204 "))
        return Chmp::NoContent;
    if (status.starts_with("406 "))
        return Chmp::Aborted;
    if (status.starts_with("409 "))
        return Chmp::Conflict;
    if (status.starts_with("500 "))
        return Chmp::Fatal;
    if (status.starts_with("503 "))
        return Chmp::TooManySessions;
    return Chmp::InvalidParameter;
}

Chmp ChmpSession::check_address(std::string_view address)
{
    return is_numeric_ipv4(address) || is_numeric_ipv6(address) ? Chmp::Success : Chmp::InvalidAddress;
}

Duration ExchangeClock::left() const
{
    return std::max(std::chrono::ceil<Duration>(deadline_ - std::chrono::steady_clock::now()), Duration::zero());
}

void ExchangeClock::pause(Duration pause)
{
    std::this_thread::sleep_for(pause);
    deadline_ += pause;
}

ChmpSession::ChmpSession(std::string address, std::uint16_t port, ExchangeClock& clock, const Timings& timings)
    : address_(std::move(address)), port_(port), clock_(clock), timings_(timings)
{
}

Chmp ChmpSession::read_head(std::string& head, Bytes& rest, std::size_t limit, Chmp on_failure)
{
    Bytes buffer(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        std::size_t count = 0;
        try {
            count = read_some(socket_.get(), ByteSpan(buffer).subspan(filled), wait());
        } catch (const std::system_error&) {
            return Chmp::ReadingTimeout;
        }
        if (count == 0)
            return Chmp::ReadingTimeout;
        filled += count;
        const std::string_view text(reinterpret_cast<const char*>(buffer.data()), filled);
        if (const std::size_t end = text.find(kHeadEnd); end != std::string_view::npos) {
            head = std::string(text.substr(0, end + kHeadEnd.size()));
            rest.assign(buffer.begin() + static_cast<std::ptrdiff_t>(end + kHeadEnd.size()),
                        buffer.begin() + static_cast<std::ptrdiff_t>(filled));
            return Chmp::Success;
        }
    }
    return on_failure;
}

Chmp ChmpSession::read_body(std::string_view head, Bytes rest, Bytes& body)
{
    const bool chunked = head.find("chunked") != std::string_view::npos;
    const std::optional<std::string_view> length_text = field_of(head, "Content-Length");
    const std::optional<std::size_t> length =
        length_text ? parse_number<std::size_t>(*length_text) : std::optional<std::size_t>();
    if (!chunked && !length)
        return Chmp::ResponseError;
    if (!chunked && *length > kLargestReply)
        return Chmp::Fatal;
    ChunkedBody decoder;
    Bytes piece(kPiece);
    body.clear();
    const auto take = [&](ByteView bytes) {
        if (chunked)
            return decoder.feed(bytes);
        const std::size_t wanted = std::min(bytes.size(), *length - body.size());
        body.insert(body.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(wanted));
        return body.size() < *length;
    };
    for (bool more = take(rest); more;) {
        std::size_t count = 0;
        try {
            count = read_some(socket_.get(), piece, wait());
        } catch (const std::system_error&) {
            return Chmp::ReadingTimeout;
        }
        if (count == 0)
            return Chmp::ReadingTimeout;
        more = take(ByteView(piece).first(count));
    }
    if (chunked) {
        if (!decoder.complete())
            return Chmp::Fatal;
        body = decoder.take();
    }
    return Chmp::Success;
}

Chmp ChmpSession::post(std::string_view path, std::string_view document)
{
    if (!socket_) {
        try {
            socket_ = tcp_connect(address_, port_, {std::min(timings_.connect, clock_.left())});
        } catch (const std::system_error&) {
            return Chmp::FailedToConnect;
        }
    } else if (!wait_writable(socket_.get(), wait())) {
        return Chmp::WritingTimeout;
    }
    const std::string request =
        fmt::format("POST {} HTTP/1.1\r\nHost: {}\r\nConnection: Keep-Alive\r\nContent-Type: "
                    "application/octet-stream\r\nContent-Length: {}\r\nX-CHMP-Version: 1.0.0\r\n\r\n{}",
                    path, host_header(address_), document.size(), document);
    try {
        write_all(socket_.get(), request, wait());
    } catch (const std::system_error&) {
        return Chmp::WritingTimeout;
    }
    std::string head;
    Bytes rest;
    if (const Chmp read = read_head(head, rest, kPostHeadLimit, Chmp::WritingTimeout); read != Chmp::Success)
        return read;
    // A body of the answer would be taken for the head of the next one.
    if (const auto length = parse_number<std::size_t>(field_of(head, "Content-Length").value_or(""));
        length && *length > rest.size()) {
        Bytes skipped;
        ChmpSession::read_body(fmt::format("Content-Length: {}\r\n", *length - rest.size()), {}, skipped);
    }
    return status_of_head(head);
}

Chmp ChmpSession::get(std::string_view path, Bytes& reply)
{
    const std::string request =
        fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\nConnection: Keep-Alive\r\nX-CHMP-Version: 1.0.0\r\n\r\n", path,
                    host_header(address_));
    try {
        if (!wait_writable(socket_.get(), wait()))
            return Chmp::ReadingTimeout;
        write_all(socket_.get(), request, wait());
    } catch (const std::system_error&) {
        return Chmp::ReadingTimeout;
    }
    std::string head;
    Bytes rest;
    if (const Chmp read = read_head(head, rest, kPiece, Chmp::ReadingTimeout); read != Chmp::Success)
        return read;
    if (const Chmp status = status_of_head(head); status != Chmp::Success)
        return status;
    return read_body(head, std::move(rest), reply);
}

Chmp ChmpSession::exchange(std::string_view document, std::string_view path, Bytes& reply)
{
    if (path != kCommandPath && path != kResourcePath)
        return Chmp::Fatal;
    if (const Chmp posted = post(path, document); posted != Chmp::Success)
        return posted;
    for (int attempt = 1;; ++attempt) {
        const Chmp got = get(path, reply);
        if (got != Chmp::NoContent || attempt == kPollAttempts)
            return got;
        clock_.pause(timings_.poll);
    }
}

Chmp chmp_run_commands(const std::string& address, std::uint16_t port, const std::vector<std::string>& commands,
                       const std::vector<std::filesystem::path>& reply_files, const Timings& timings)
{
    if (commands.size() != reply_files.size())
        return Chmp::InvalidParameter;
    if (const Chmp checked = ChmpSession::check_address(address); checked != Chmp::Success)
        return checked;
    ExchangeClock clock(timings.command_session);
    auto session = std::make_unique<ChmpSession>(address, port, clock, timings);
    for (std::size_t at = 0; at < commands.size(); ++at) {
        if (commands[at].size() > kLargestCommand)
            return Chmp::InvalidParameter;
        for (int failures = 1;; ++failures) {
            Bytes reply;
            const Chmp result = session->exchange(commands[at], kCommandPath, reply);
            if (result == Chmp::Success) {
                if (const Chmp stored = store_reply(reply_files[at], reply); stored != Chmp::Success)
                    return stored;
                break;
            }
            const std::optional<Duration> wait = retry_wait(result, timings.busy_retry, timings.timeout_retry);
            if (!wait || failures == kFailuresAllowed || clock.expired())
                return result;
            session.reset();
            clock.pause(*wait);
            session = std::make_unique<ChmpSession>(address, port, clock, timings);
        }
    }
    return Chmp::Success;
}

Chmp chmp_run_resource_commands(const std::string& address, std::uint16_t port, const ResourceExchange& exchange,
                                const std::vector<std::filesystem::path>& reply_files, const Timings& timings)
{
    constexpr int kCommands = 3;
    if (reply_files.size() != kCommands)
        return Chmp::InvalidParameter;
    if (const Chmp checked = ChmpSession::check_address(address); checked != Chmp::Success)
        return checked;
    ExchangeClock clock(timings.resource_session);
    auto session = std::make_unique<ChmpSession>(address, port, clock, timings);
    // The failures count over the whole exchange, so a printer that always times out cannot keep it going.
    int failures = 0;
    for (int index = 0; index < kCommands;) {
        const std::string command = exchange.command(index);
        if (command.size() > kLargestCommand)
            return Chmp::InvalidParameter;
        Bytes reply;
        const Chmp result = session->exchange(command, kResourcePath, reply);
        if (result == Chmp::Success) {
            const auto& file = reply_files[static_cast<std::size_t>(index)];
            if (const Chmp stored = store_reply(file, reply); stored != Chmp::Success)
                return stored;
            if (const Chmp checked = exchange.check(file); checked != Chmp::Success)
                return checked;
            ++index;
            continue;
        }
        const std::optional<Duration> wait = retry_wait(result, timings.busy_retry, timings.resource_timeout_retry);
        if (!wait || ++failures == kFailuresAllowed || clock.expired())
            return result;
        session.reset();
        clock.pause(*wait);
        session = std::make_unique<ChmpSession>(address, port, clock, timings);
        index = 0;
    }
    return Chmp::Success;
}

} // namespace ov::canon
