// The command exchange of networked PRO printers: one command document POSTed to a command path, the reply
// document fetched with GET from the same path, polling while the printer answers 204. HTTP/1.1 of our own, byte for
// byte as the printers expect it.
#pragma once

#include "gateways/canon_xml/settings.h"
#include "platform/bytes.h"
#include "platform/fd.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace ov::canon {

/// The results of every operation of the exchange.
enum class Chmp : int {
    Success = 0,
    NoContent = 1,
    Fatal = -1,
    UnknownInterface = -2,
    InvalidHandle = -3,
    InvalidOperation = -4,
    InvalidAddress = -5,
    FailedToResolve = -6,
    FailedToConnect = -7,
    TooManySessions = -8,
    Conflict = -10,
    WritingTimeout = -11,
    ReadingTimeout = -12,
    Aborted = -13,
    InvalidParameter = -14,
    UnknownOption = -15,
    ResponseError = 10001,
};

/// The printer's own words for each result, with a line end.
std::string_view chmp_error_text(Chmp code);

inline constexpr std::string_view kCommandPath = "/canon/ij/command2/port1";
inline constexpr std::string_view kResourcePath = "/canon/ij/command2/port2";
/// A longer command is refused before anything is sent.
inline constexpr std::size_t kLargestCommand = 1024;
/// A reply may reach 499 pieces of 64 KiB.
inline constexpr std::size_t kLargestReply = 499u * 65536u;

/// A chunked body as it arrives. Sizes are hexadecimal, extensions and trailers are skipped.
class ChunkedBody {
public:
    /// Takes what has arrived; false once the body is complete or broken, when the rest is not wanted.
    bool feed(ByteView bytes);
    bool complete() const { return state_ == State::Done; }
    bool broken() const { return state_ == State::Broken; }
    Bytes take() { return std::move(body_); }

private:
    enum class State { SizeLine, Data, DataEnd, Trailer, Done, Broken };
    bool take_line(ByteView& bytes, std::string& line);

    State state_ = State::SizeLine;
    std::string line_;
    std::size_t left_ = 0;
    Bytes body_;
};

/// Reads the status of a reply head: 0 for "200 OK", 1 for 204, and the codes of the others.
Chmp status_of_head(std::string_view head);

/// The time that the printer may take over one whole list or resource exchange: every wait for its bytes, across
/// the exchange's attempts, draws on it, so that a printer that trickles its reply cannot hold the gateway for
/// longer. The gateway's own pauses (between polls, before another attempt) do not count.
class ExchangeClock {
public:
    explicit ExchangeClock(Duration limit) : deadline_(std::chrono::steady_clock::now() + limit) {}

    /// What is left, never below zero.
    Duration left() const;
    bool expired() const { return left() <= Duration::zero(); }
    /// Sleeps `pause` without drawing on the time.
    void pause(Duration pause);

private:
    std::chrono::steady_clock::time_point deadline_;
};

/// One connection to one printer, for one list of commands.
class ChmpSession {
public:
    /// InvalidAddress for an address that is not numeric: names are not looked up.
    static Chmp check_address(std::string_view address);

    /// `clock` bounds every wait for the printer; it must outlive the session.
    ChmpSession(std::string address, std::uint16_t port, ExchangeClock& clock, const Timings& timings);

    /// POSTs the document, then GETs the reply, polling while the printer has none yet.
    Chmp exchange(std::string_view document, std::string_view path, Bytes& reply);

private:
    Chmp post(std::string_view path, std::string_view document);
    Chmp get(std::string_view path, Bytes& reply);
    /// Reads up to the end of the head; what follows it stays in `rest`.
    Chmp read_head(std::string& head, Bytes& rest, std::size_t limit, Chmp on_failure);
    Chmp read_body(std::string_view head, Bytes rest, Bytes& body);

    std::string address_;
    std::uint16_t port_;
    /// The wait for the printer's next bytes: what is left of the exchange's time.
    Wait wait() const { return {clock_.left()}; }

    ExchangeClock& clock_;
    const Timings& timings_;
    Fd socket_;
};

/// The commands of one list on the command path, each reply written to the file of the same position.
Chmp chmp_run_commands(const std::string& address, std::uint16_t port, const std::vector<std::string>& commands,
                       const std::vector<std::filesystem::path>& reply_files, const Timings& timings);

/// The three commands of a resource exchange. Each is asked for afresh before it is sent, since earlier replies
/// change them, and each stored reply is checked.
struct ResourceExchange {
    std::function<std::string(int index)> command;
    std::function<Chmp(const std::filesystem::path& reply_file)> check;
};

Chmp chmp_run_resource_commands(const std::string& address, std::uint16_t port, const ResourceExchange& exchange,
                                const std::vector<std::filesystem::path>& reply_files, const Timings& timings);

} // namespace ov::canon
