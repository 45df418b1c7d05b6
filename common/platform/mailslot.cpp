#include "platform/mailslot.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace ov {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kSocketMode = 0660;

fs::path socket_path(std::string_view name)
{
    std::string file;
    for (const char c : name)
        file += c == '/' ? "%2F" : c == '%' ? "%25" : c == '\0' ? "%00" : std::string(1, c);
    return data_folder("run") / (file + ".mailslot");
}

/// A socket address holds about a hundred characters, fewer than a data root's path may have. The folder is reached
/// through a descriptor of it instead, which keeps the address short whatever the path.
class ShortAddress {
public:
    explicit ShortAddress(const fs::path& path)
    {
        folder_ = Fd(::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder_)
            throw_errno("open " + path.parent_path().string());
        const std::string text = "/proc/self/fd/" + std::to_string(folder_.get()) + "/" + path.filename().string();
        if (text.size() >= sizeof address_.sun_path)
            throw std::system_error(std::make_error_code(std::errc::filename_too_long), text);
        address_.sun_family = AF_UNIX;
        text.copy(address_.sun_path, text.size());
    }

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
    socklen_t size() const { return sizeof address_; }

private:
    Fd folder_;
    sockaddr_un address_{};
};

Fd datagram_socket()
{
    Fd socket(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!socket)
        throw_errno("socket");
    return socket;
}

/// The owner, root and the data root's group may write to the mailslot.
bool may_send(const ucred& sender)
{
    if (sender.uid == ::geteuid() || sender.uid == 0)
        return true;
    struct stat root = {};
    return ::stat(data_root().c_str(), &root) == 0 && sender.gid == root.st_gid;
}

} // namespace

Mailslot Mailslot::create(std::string_view name)
{
    // The lock, not the socket's file, says who owns the name: a file that a crashed owner left behind is taken over.
    std::optional<NamedLock> owner = NamedLock::acquire(std::string(name) + ".mailslot", Duration::zero());
    if (!owner)
        throw std::system_error(std::make_error_code(std::errc::address_in_use), std::string(name));
    const fs::path path = socket_path(name);
    std::error_code ignored;
    fs::remove(path, ignored);
    Fd socket = datagram_socket();
    // Credentials are asked for before the name exists: a message that came in between would carry none and be dropped.
    const int on = 1;
    if (::setsockopt(socket.get(), SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0)
        throw_errno("setsockopt SO_PASSCRED");
    const ShortAddress address(path);
    if (::bind(socket.get(), address.get(), address.size()) != 0)
        throw_errno("bind " + path.string());
    // The data root's group may write, whatever this user's own group is. An owner outside that group keeps its own.
    struct stat root = {};
    if (::stat(data_root().c_str(), &root) == 0)
        static_cast<void>(::chown(path.c_str(), static_cast<uid_t>(-1), root.st_gid));
    if (::chmod(path.c_str(), kSocketMode) != 0)
        throw_errno("chmod " + path.string());
    return Mailslot(std::move(*owner), std::move(socket), path);
}

Mailslot::~Mailslot()
{
    if (!socket_)
        return;
    std::error_code ignored;
    fs::remove(path_, ignored);
}

std::vector<Bytes> Mailslot::read_all()
{
    std::vector<Bytes> messages;
    Bytes message(kMailslotMessageLimit + 1);
    for (;;) {
        iovec data{.iov_base = message.data(), .iov_len = message.size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        msghdr header{};
        header.msg_iov = &data;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof control;
        const ssize_t got = ::recvmsg(socket_.get(), &header, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return messages;
            throw_errno("recv");
        }
        const cmsghdr* credentials = CMSG_FIRSTHDR(&header);
        const bool heard = credentials && credentials->cmsg_level == SOL_SOCKET &&
                           credentials->cmsg_type == SCM_CREDENTIALS &&
                           may_send(*reinterpret_cast<const ucred*>(CMSG_DATA(credentials)));
        if (heard && (header.msg_flags & MSG_TRUNC) == 0 && static_cast<std::size_t>(got) <= kMailslotMessageLimit)
            messages.emplace_back(message.begin(), message.begin() + got);
    }
}

bool send_to_mailslot(std::string_view name, ByteView message, Duration wait)
{
    const fs::path path = socket_path(name);
    if (!fs::exists(path))
        return false;
    const Fd socket = datagram_socket();
    // A receiver that has not read yet holds only a few messages; the sender waits for room rather than lose one.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
    const timeval limit{.tv_sec = static_cast<time_t>(micros / 1000000),
                        .tv_usec = static_cast<suseconds_t>(micros % 1000000)};
    if (::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0)
        throw_errno("setsockopt SO_SNDTIMEO");
    const ShortAddress address(path);
    while (::sendto(socket.get(), message.data(), message.size(), 0, address.get(), address.size()) < 0) {
        if (errno == EINTR)
            continue;
        if (errno == ECONNREFUSED || errno == ENOENT)
            return false;
        throw_errno("send to " + path.string());
    }
    return true;
}

} // namespace ov
