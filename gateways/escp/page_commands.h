// The ESC/P commands that begin a page, move the paper, and end the page.
#pragma once

#include "gateways/escp/remote.h"
#include "gateways/runtime/print_job.h"

namespace ov::escp {

struct PageSetup {
    RemoteCommands remote;

    /// The page's sizes and the feeds count in `vertical_divisor / unit_base` inch; positions across likewise.
    int unit_base = 0;
    int vertical_divisor = 0;
    int horizontal_divisor = 0;

    int width = 0;
    int length = 0;
    int top = 0;    ///< where the head stands at first, from the paper's top edge
    int bottom = 0; ///< also from the top edge

    bool bidirectional = false;
    std::uint8_t dot_size = 0;
    Bytes microweave; ///< one or three parameters
    gateway::WriteFailure microweave_failure = kSetupFailure;
    /// The rows and the dots per inch within one raster command.
    int band_rows_per_inch = 0;
    int band_dots_per_inch = 0;
    std::optional<std::uint8_t> print_method;

    static constexpr gateway::WriteFailure kSetupFailure{gateway::ExitCode::SetupFailure,
                                                         "Error: unable to send rtlReset.\n"};
};

void send_page_setup(gateway::PrintJob& job, const PageSetup& setup);

/// Feeds the paper; nothing for 0.
void append_vertical_move(Bytes& out, int feed);
void set_vertical_position(gateway::PrintJob& job, int feed);

/// Newer printers are told that the job ends before they load their defaults.
enum class JobEnd { LoadDefaults, AnnounceAndLoadDefaults };

/// Ejects the page and resets the printer.
void Reset(gateway::PrintJob& job, JobEnd end);

} // namespace ov::escp
