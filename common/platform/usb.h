// Printers and cutters on USB: the kernel's printer devices, identified through sysfs.
#pragma once

#include "platform/fd.h"

#include <filesystem>

namespace ov {

/// When set, "sys/class/usbmisc" and "dev/usb" are looked for below this folder instead of "/".
inline constexpr const char* kDeviceRootVariable = "OV_DEVICE_ROOT";

struct UsbPrinter {
    /// 1 for the device lp0.
    int port_number = 0;
    std::filesystem::path device;
    /// The IEEE 1284 text, such as "MFG:EPSON;CMD:ESCPL2;MDL:Stylus Pro 3880;"; empty when the device gives none.
    std::string device_id;
    /// The USB vendor number; 0 when unknown.
    unsigned vendor = 0;

    /// "USB001" for port 1.
    std::string port_name() const;
    /// Whether the device ID's maker field holds `name`, in any letter case.
    bool made_by(std::string_view name) const;
};

/// The devices that are plugged in, by port number.
std::vector<UsbPrinter> list_usb_printers();

/// For reading and writing. Its reads and writes honour the time-outs of fd.h.
Fd open_usb_device(const UsbPrinter& printer);

} // namespace ov
