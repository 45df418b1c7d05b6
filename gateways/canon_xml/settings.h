// What the program's name and its command line decide about one run, and the settings of the machine that tests
// change.
#pragma once

#include "gateways/canon_xml/models.h"
#include "platform/fd.h"
#include "platform/program.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ov::canon {

/// The exits of this gateway beyond the shared ones.
enum class CanonExit {
    NoCompressor = 16,
    TrayNotAvailable = 127,
    QualityNotAvailable = 129,
};

/// The waits of the command exchange, and the ports. The defaults are the printer's; tests shorten them.
struct Timings {
    Duration connect = std::chrono::seconds(2);
    Duration command_session = std::chrono::seconds(3);
    Duration resource_session = std::chrono::seconds(20);
    Duration poll = std::chrono::seconds(1);
    Duration busy_retry = std::chrono::seconds(10);
    Duration timeout_retry = std::chrono::seconds(4);
    Duration resource_timeout_retry = std::chrono::seconds(20);
};

struct MachineSettings {
    std::uint16_t command_port = 80;
    std::uint16_t print_port = 9100;
    std::string command_namespace = "http://www.canon.com/ns/cmd/2008/07/common/";
    std::string maker_namespace = "http://www.canon.com/ns/cmd/2008/07/canon/";
    Timings timings;
};

/// The section [Canon] of the machine's settings: CommandPort, PrintPort, CommandNamespace, MakerNamespace, and the
/// waits in milliseconds (ConnectMs, CommandSessionMs, ResourceSessionMs, PollMs, BusyRetryMs, TimeoutRetryMs,
/// ResourceTimeoutRetryMs).
MachineSettings read_machine_settings();

struct JobSettings {
    explicit JobSettings(const Arguments& arguments);

    std::string program;
    const Model& model;

    std::string printer;                    ///< -p
    bool query = false;                     ///< -q
    bool describe = false;                  ///< -Q
    bool status = false;                    ///< -S
    std::optional<std::string> file_output; ///< -o

    std::string media_name;        ///< -M
    std::string profile_name;      ///< -P as given
    std::filesystem::path profile; ///< -P, found in the colour folder
    int ink_set = 0;               ///< -I
    int quality = 0;               ///< -d
    int tray = 0;                  ///< -t
    int page_size = 0;             ///< -s
    /// -w and -h; negative when not given.
    float width_in = -1;
    float height_in = -1;
    bool auto_cut = false;               ///< -a
    bool paper_save = false;             ///< -D
    bool sheet = false;                  ///< -c
    bool shift_down = false;             ///< -C
    bool borderless = false;             ///< -b
    bool clear_coat = false;             ///< -L
    std::string job_name = "Orvalestra"; ///< -j

    /// Ink sets 2 and 3 arrive as inverted CIELAB.
    bool gray() const { return ink_set == 2 || ink_set == 3; }
    /// The size of -w and -h rather than a listed page.
    bool custom_size() const { return width_in > 0.1f && height_in > 0.1f; }
};

} // namespace ov::canon
