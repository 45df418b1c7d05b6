// The stand-in cutter of the end-to-end tests, run as a child so that these tests talk to it over a real socket.
#pragma once

#include "platform/process.h"

#include <optional>
#include <string>
#include <vector>

namespace ov::queuedeck::test {

class StandInCutter {
public:
    /// `script` is the stand-in's script as JSON (see run_stand_in_cutter.py). With `usb_root`, the folder that is
    /// to be the device root, the stand-in is plugged in on USB.
    explicit StandInCutter(const std::string& script, const std::string& usb_root = {});

    /// The IPv4 address that it listens on, at the cutters' port.
    const std::string& address() const { return address_; }
    /// Ends the stand-in and tells what it received.
    struct Record {
        std::vector<std::string> texts;
        int connections = 0;
    };
    Record finish();

private:
    Child child_;
    std::string address_;
};

/// The script of one sheet: the cutter reads `barcode`, asks for the host's jobs, and goes through `states`.
std::string barcode_script(const std::string& barcode, const std::string& states = "[0, 1, 2, 3, 4, 5, 0]");

} // namespace ov::queuedeck::test
