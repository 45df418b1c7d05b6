#include "cutter_link/cutter_link.h"

#include "platform/socket.h"
#include "platform/usb.h"

namespace ov::cutter {
namespace {

constexpr unsigned kCutterVendor = 0x0b4d;
constexpr std::string_view kCutterMaker = "Graphtec";
/// Small, so that sending keeps pace with the cutter and little is left to wait for when the link closes.
constexpr int kSendBufferBytes = 8192;

[[noreturn]] void throw_error(std::errc code)
{
    throw std::system_error(std::make_error_code(code));
}

/// Shares one time limit among the waits of an operation.
class Deadline {
public:
    explicit Deadline(Wait wait) : wait_(wait) {}

    /// Throws once the time is over.
    Wait rest() const
    {
        const Duration left = wait_.timeout - std::chrono::floor<Duration>(Clock::now() - start_);
        if (left < Duration::zero())
            throw_error(std::errc::timed_out);
        return {left, wait_.interrupter};
    }

private:
    using Clock = std::chrono::steady_clock;

    Wait wait_;
    Clock::time_point start_ = Clock::now();
};

} // namespace

CutterLink CutterLink::open_usb_link()
{
    CutterLink link;
    link.failure_ = "no cutter is plugged in";
    for (const UsbPrinter& device : list_usb_printers()) {
        if (device.vendor != kCutterVendor && !device.made_by(kCutterMaker))
            continue;
        try {
            link.fd_ = open_usb_device(device);
            break;
        } catch (const std::system_error& error) {
            link.failure_ = error.what();
        }
    }
    return link;
}

CutterLink CutterLink::open_tcp_link(std::string host, std::uint16_t port)
{
    CutterLink link;
    link.host_ = std::move(host);
    link.port_ = port;
    link.failure_ = "not connected";
    return link;
}

bool CutterLink::link_connect(Wait wait)
{
    if (is_usb() || link_is_connected())
        return link_is_connected();
    try {
        fd_ = tcp_connect(*host_, port_, wait);
        limit_send_buffer(fd_.get(), kSendBufferBytes);
    } catch (const std::system_error& error) {
        failure_ = error.what();
    }
    return link_is_connected();
}

template <class Operation>
bool CutterLink::attempt(Operation operation)
{
    if (!link_is_connected())
        return false;
    try {
        operation();
        return true;
    } catch (const std::system_error& error) {
        failure_ = error.code().message();
        return false;
    }
}

bool CutterLink::link_send(std::string_view text, Wait wait)
{
    if (answer_overdue_) {
        discard_input();
        answer_overdue_ = false;
    }
    return attempt([&] {
        const Deadline deadline(wait);
        for (ByteView rest = bytes_of(text); !rest.empty();)
            rest = rest.subspan(write_some(fd_.get(), rest, deadline.rest()));
    });
}

std::optional<std::string> CutterLink::link_receive(std::size_t count, Wait wait)
{
    std::string answer(count, '\0');
    const bool received = attempt([&] {
        const Deadline deadline(wait);
        std::size_t length = read_some(fd_.get(), writable_bytes_of(answer), wait);
        // A USB device that has nothing to say yet sends empty packets.
        for (constexpr Duration kPause{10}; length == 0 && is_usb();) {
            wait_readable(-1, {kPause, wait.interrupter});
            length = read_some(fd_.get(), writable_bytes_of(answer), deadline.rest());
        }
        if (length == 0)
            throw_error(std::errc::connection_reset);
        answer.resize(length);
    });
    answer_overdue_ = !received;
    return received ? std::optional(answer) : std::nullopt;
}

void CutterLink::discard_input()
{
    constexpr std::size_t kMostStaleBytes = 4096;
    attempt([&] {
        Bytes stale(kMostStaleBytes);
        read_some(fd_.get(), stale, {Duration::zero()});
    });
}

bool CutterLink::close_link(Wait wait)
{
    const bool delivered = attempt([&] {
        if (is_usb()) {
            // The kernel drops a transfer that is still under way when the device is closed.
            if (!wait_writable(fd_.get(), wait))
                throw_error(std::errc::timed_out);
            return;
        }
        wait_until_delivered(fd_.get(), wait);
        if (const std::error_code error = close_socket(std::move(fd_), wait); error && error != std::errc::timed_out)
            throw std::system_error(error);
    });
    fd_ = Fd();
    return delivered;
}

void CutterLink::link_disconnect(Wait wait)
{
    if (!is_usb() && link_is_connected())
        close_socket(std::move(fd_), wait);
}

} // namespace ov::cutter
