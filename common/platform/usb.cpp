#include "platform/usb.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fstream>

namespace ov {
namespace {

namespace fs = std::filesystem;

fs::path device_root()
{
    const char* root = std::getenv(kDeviceRootVariable);
    return root && *root ? root : "/";
}

/// Empty when the device has no such attribute or was unplugged meanwhile.
std::string read_attribute(const fs::path& path)
{
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

template <class T>
bool parse_whole(std::string_view text, T& value, int base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string UsbPrinter::port_name() const
{
    return fmt::format("USB{:03}", port_number);
}

bool UsbPrinter::made_by(std::string_view name) const
{
    for (const char* key : {"MFG:", "MANUFACTURER:"}) {
        const std::size_t begin = device_id.find(key);
        if (begin == device_id.npos)
            continue;
        const std::string field = device_id.substr(begin, device_id.find(';', begin) - begin);
        return ::strcasestr(field.c_str() + std::strlen(key), std::string(name).c_str()) != nullptr;
    }
    return false;
}

std::vector<UsbPrinter> list_usb_printers()
{
    const fs::path root = device_root();
    std::vector<UsbPrinter> printers;
    std::error_code no_such_class;
    for (const auto& entry : fs::directory_iterator(root / "sys/class/usbmisc", no_such_class)) {
        const std::string name = entry.path().filename();
        std::uint16_t minor = 0;
        if (!name.starts_with("lp") || !parse_whole(name.substr(2), minor, 10))
            continue;
        UsbPrinter printer{.port_number = minor + 1,
                           .device = root / "dev/usb" / name,
                           .device_id = read_attribute(entry.path() / "device/ieee1284_id")};
        // "device" links to the printer interface, whose parent is the USB device.
        parse_whole(read_attribute(entry.path() / "device/../idVendor"), printer.vendor, 16);
        printers.push_back(std::move(printer));
    }
    std::sort(printers.begin(), printers.end(),
              [](const UsbPrinter& a, const UsbPrinter& b) { return a.port_number < b.port_number; });
    return printers;
}

Fd open_usb_device(const UsbPrinter& printer)
{
    Fd device(::open(printer.device.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!device)
        throw_errno(printer.device);
    return device;
}

} // namespace ov
