// One request as it comes in: its line, its body, and the dialogue lines and data that follow.
#pragma once

#include "spool/protocol/records.h"
#include "spool/server/connection.h"

#include <deque>

namespace ov::print_server {

/// The input ended inside a request's body or data.
struct InputEnded {};

/// A line that the client sends inside a request, and the messages for when it does not.
struct DialogueLine {
    spool::DialogueLetter letter;
    const char* no_line;
    const char* other_letter; ///< "{}" in it stands for the line that came
};

/// Keeps count of what the client has announced or is bound to send. When the request fails half-way, all that can be
/// passed over, so that the contents of a job are never taken for requests.
class Request {
public:
    Request(Connection& connection, std::string_view line);

    /// What stands after the colon: for most requests, the length of the body.
    std::int64_t number() const { return number_; }

    /// Notes that `count` bytes follow. Throws std::bad_alloc for a negative count.
    void announce(std::int64_t count);
    /// Takes that many of the announced bytes. Throws StreamError when there are fewer, and std::bad_alloc for more
    /// than a request needs to have in memory.
    Bytes take(std::uint64_t count);
    spool::QueueRequestRecord take_record();
    /// The whole body.
    Bytes body();
    /// The first record of the body, and all of them.
    spool::QueueRequestRecord record();
    std::vector<spool::QueueRequestRecord> records();

    /// What has been announced and not yet taken.
    std::uint64_t bytes_due() const { return bytes_due_; }

    /// Notes lines that the client will send without waiting for an answer.
    void expect(const DialogueLine& line, std::int64_t times = 1);
    /// Reads the next of them, notes what it announces, and gives what stands after its colon.
    std::string next_line();
    /// Writes the announced bytes or option lines that are left to a file.
    void receive(int fd);

    void skip_rest();

private:
    struct Expected {
        DialogueLine line;
        std::int64_t times;
    };

    DialogueLine pop_expected();
    bool note_announcement(spool::DialogueLetter letter, std::string_view line);
    /// Some of what is announced; empty when that has all been read.
    std::string next_piece();

    Connection& connection_;
    std::int64_t number_;
    std::uint64_t bytes_due_ = 0;
    std::int64_t lines_due_ = 0;
    std::deque<Expected> expected_;
};

} // namespace ov::print_server
