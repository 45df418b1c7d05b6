// Remote mode: the commands about paper, cutter and ink that open a job.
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

    Way way = Feeder;
    int slot = 0;
};

enum class InkCode { Dye = 0x00, Pigment = 0x01, PhotoBlack = 0x21, MatteBlack = 0x41 };

/// By hand with `-c`, else from the roll.
PaperPath sheet_or_roll(const StylusOptions& options);

RemoteCommands large_format_commands(const StylusOptions& options, PaperPath path, InkCode ink);
RemoteCommands desktop_commands(PaperPath path = {});

} // namespace ov::escp
