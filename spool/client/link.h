// A connection to a print server, over TCPMUX or over the pipes of a private server: lines, bytes and general replies.
#pragma once

#include "platform/process.h"
#include "spool/client/client_error.h"
#include "spool/protocol/protocol.h"
#include "spool/protocol/records.h"

namespace ov::spool {

/// Who is asking. It decides the ids in the records, and the wording of the failures to connect.
enum class Role {
    Submitter, ///< the layout program, the relay and jobclient
    Viewer,    ///< the queue viewer, which is the administrator
};

struct ClientSettings {
    Role role = Role::Submitter;
    /// For the name lookup, for connecting, and for the greeting and the test.
    Duration connect_wait = std::chrono::seconds(15);
    /// How long a request may go without progress. Well above the longest that a server waits for a lock.
    Duration reply_wait = std::chrono::seconds(180);
    /// Raising it, from any thread, breaks off every wait. It must outlive the connection.
    const Interrupter* interrupter = nullptr;
};

/// Every failure is a ClientError. One thread at a time.
class Link {
public:
    /// Connects through the host's listener, reads the greeting and runs the test. An empty name is "localhost".
    Link(const std::string& host, ClientSettings settings);
    /// Likewise with a private server, which it starts.
    explicit Link(ClientSettings settings);
    Link(const Link&) = delete;
    /// Sends the quit request.
    ~Link();

    const ClientSettings& settings() const { return settings_; }
    bool is_open() const { return in_.has_value(); }
    /// Hangs up, without the quit request.
    void close();
    /// Closes the connection, which is out of step from here on, and throws.
    [[noreturn]] void fail(std::string_view text);

    /// In each of these, `failure` is the text for when it cannot be done.
    void send(ByteView bytes, std::string_view failure);
    void send(std::string_view text, std::string_view failure) { send(bytes_of(text), failure); }
    /// Sends a request line and its body.
    void send(Letter letter, ByteView body, std::string_view failure);
    std::string read_line(std::string_view failure);
    Bytes read_bytes(std::int64_t count, std::string_view failure);

    /// The first line of a reply. Answers prompts, and throws an error reply as Refused unless its code is 0.
    std::string read_reply_line(std::string_view failure);
    /// The text lines of a general reply with this letter and the code 0.
    std::vector<std::string> get_response(Letter expected);

private:
    struct Reply {
        std::int64_t code;
        std::vector<std::string> lines;
    };

    template <class Action>
    auto on_stream(std::string_view failure, Action action);
    void greet(int input_fd);
    void do_test();
    Reply read_reply_text(std::string_view first_line);

    ClientSettings settings_;
    Wait wait_;
    Fd socket_;
    std::optional<Child> server_;
    int output_fd_ = -1;
    std::optional<InputStream> in_;
};

/// The line of a letter, a colon and a count.
std::string announcement(Letter letter, std::uint64_t count);
std::string announcement(DialogueLetter letter, std::uint64_t count);
/// The first two numbers of a reply line, behind its letter and colon.
std::optional<std::pair<std::int64_t, std::int64_t>> numbers_of(std::string_view reply_line);
Bytes encode(const QueueRequestRecord& record);

} // namespace ov::spool
