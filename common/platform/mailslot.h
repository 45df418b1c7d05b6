// One-way messages to the program that owns a name: a Unix datagram socket in the data root's "run" folder, so that
// two data roots never meet.
#pragma once

#include "platform/named.h"

#include <filesystem>

namespace ov {

/// A message is at most this long; the receiver drops longer ones.
inline constexpr std::size_t kMailslotMessageLimit = 64 * 1024;
/// How long a sender waits for room while the receiver has not yet read what waits.
inline constexpr Duration kMailslotSendWait = std::chrono::seconds(10);

/// The receiving end. Messages wait in the order sent until they are read. Only this user, root and the data root's
/// group are heard; what others send is dropped.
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

/// False when nobody owns the name. Waits up to `wait` while the receiver's messages fill its socket. Throws
/// std::system_error for a message that cannot be sent, or that finds no room in time.
bool send_to_mailslot(std::string_view name, ByteView message, Duration wait = kMailslotSendWait);

} // namespace ov
