#include "platform/mailslot.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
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
    const ShortAddress address(path);
    if (::bind(socket.get(), address.get(), address.size()) != 0)
        throw_errno("bind " + path.string());
    ::chmod(path.c_str(), kSocketMode);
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
    for (;;) {
        const ssize_t size = ::recv(socket_.get(), nullptr, 0, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
        if (size < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return messages;
            throw_errno("recv");
        }
        Bytes message(static_cast<std::size_t>(size));
        const ssize_t got = ::recv(socket_.get(), message.data(), message.size(), MSG_DONTWAIT);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw_errno("recv");
        }
        message.resize(static_cast<std::size_t>(got));
        messages.push_back(std::move(message));
    }
}

bool send_to_mailslot(std::string_view name, ByteView message)
{
    const fs::path path = socket_path(name);
    if (!fs::exists(path))
        return false;
    const Fd socket = datagram_socket();
    const ShortAddress address(path);
    while (::sendto(socket.get(), message.data(), message.size(), MSG_DONTWAIT, address.get(), address.size()) < 0) {
        if (errno == EINTR)
            continue;
        if (errno == ECONNREFUSED || errno == ENOENT)
            return false;
        throw_errno("send to " + path.string());
    }
    return true;
}

} // namespace ov
