// One-way messages to the program that owns a name: a Unix datagram socket in the data root's "run" folder, so that
// two data roots never meet.
#pragma once

#include "platform/named.h"

#include <filesystem>

namespace ov {

/// The receiving end. Messages wait in the order sent until they are read.
class Mailslot {
public:
    /// Throws std::system_error with std::errc::address_in_use when a living process owns the name.
    static Mailslot create(std::string_view name);

    Mailslot(Mailslot&&) noexcept = default;
    Mailslot& operator=(Mailslot&&) noexcept = default;
    /// Removes the name, so that senders learn at once that nobody listens.
    ~Mailslot();

    /// Turns readable when a message waits.
    int fd() const { return socket_.get(); }
    /// Every message that waits now, without waiting for more.
    std::vector<Bytes> read_all();

private:
    Mailslot(NamedLock owner, Fd socket, std::filesystem::path path)
        : owner_(std::move(owner)), socket_(std::move(socket)), path_(std::move(path))
    {
    }

    NamedLock owner_;
    Fd socket_;
    std::filesystem::path path_;
};

/// False when nobody owns the name. Throws std::system_error for a message that cannot be sent.
bool send_to_mailslot(std::string_view name, ByteView message);

} // namespace ov
