// Remote mode: the commands about paper, cutter and ink that open a job.
//
// Which commands a printer takes, and with which codes, is recorded with the source of each row in the gateway's
// page (docs/programs/gw_stylus7600.md). A code that a printer does not know may do harm: an unknown black ink, for
// one, can start an ink changeover. So a command is sent only to the printers that are known to take it.
#pragma once

#include "gateways/escp/stylus_options.h"

namespace ov::escp {

struct RemoteCommand {
    std::string_view name;       ///< two letters
    std::vector<int> parameters; ///< the low byte of each is sent
};

using RemoteCommands = std::vector<RemoteCommand>;

struct PaperPath {
    enum Way { Feeder = 1, Manual = 2, Roll = 3 };
    /// The desktop printers are told first that a sheet comes from the feeder or from the rear guide.
    enum Announcement { None, FromFeeder, FromRearGuide };

    Way way = Feeder;
    int slot = 0;
    Announcement announcement = None;
};

/// The black ink of the printers that switch between photo and matte black.
enum class BlackInk { Photo = 0x31, Matte = 0x51 };

/// By hand with `-c`, else from the roll.
PaperPath sheet_or_roll(const StylusOptions& options);
/// The sheet feeder, the front manual slot and the rear manual guide of the desktop printers.
PaperPath desktop_sheet_path(int source);

/// The paper's thickness as the printer counts it.
int paper_thickness(const MediaSettings& media);

/// The paper path, with its announcement.
RemoteCommands paper_path_commands(PaperPath path);
/// `black` is given only to the printers that take it.
RemoteCommands large_format_commands(const StylusOptions& options, PaperPath path, std::optional<BlackInk> black);
RemoteCommands desktop_commands(PaperPath path = {});

} // namespace ov::escp
