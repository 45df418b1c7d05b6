/*
 * Builds the lists of remote commands that set up paper, cutter and ink. Nothing is sent here:
 * PageSetup carries a list, and its commands go out in the order in which they were added. A
 * PaperPath says where the paper comes from, and paper_path_commands puts it into both the large
 * format and the desktop lists.
 */
#include "gateways/escp/remote.h"

#include <algorithm>

namespace ov::escp {
namespace {

constexpr int kThinnest = 1;
constexpr int kThickest = 3;
constexpr int kFeederReturn = 3;
constexpr int kRearGuide = 5;

void append(RemoteCommands& to, RemoteCommands from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

} // namespace

PaperPath sheet_or_roll(const StylusOptions& options)
{
    return {options.sheet ? PaperPath::Manual : PaperPath::Roll};
}

PaperPath desktop_sheet_path(int source)
{
    // Any source but 0 and 1 means the rear guide, negative ones too.
    switch (source) {
    case 0:
        return {PaperPath::Feeder, 0, PaperPath::FromFeeder};
    case 1:
        return {PaperPath::Manual};
    default:
        return {PaperPath::Roll, 0, PaperPath::FromRearGuide};
    }
}

int paper_thickness(const MediaSettings& media)
{
    // Fine art sheets are listed with 7 and sent as 3; a medium that leaves the value at 0 is sent
    // as 1.
    return std::clamp(media.value_c, kThinnest, kThickest);
}

RemoteCommands paper_path_commands(PaperPath path)
{
    RemoteCommands commands;
    if (path.announcement == PaperPath::FromFeeder)
        commands.push_back({"IR", {0, kFeederReturn}});
    if (path.announcement == PaperPath::FromRearGuide)
        commands.push_back({"EX", {0, 0, 0, 0, kRearGuide, 0}});
    commands.push_back({"PP", {0, path.way, path.slot}});
    return commands;
}

RemoteCommands large_format_commands(const StylusOptions& options, PaperPath path, std::optional<BlackInk> black)
{
    const MediaSettings& media = options.media;
    RemoteCommands commands{{"SN", {0, 0x01, media.value_b}}};
    append(commands, paper_path_commands(path));
    // The first AC carries 0 for a sheet, even when `auto_cut` is set.
    append(commands, {
                         {"SN", {0, 0x05, media.value_a}},
                         {"AC", {0, options.auto_cut && !options.sheet}},
                         {"AC", {0, options.trim_to_image ? 0x41 : 0x40}},
                     });
    if (black)
        commands.push_back({"IK", {0, static_cast<int>(*black)}});
    // feed() prefers the medium's own adjustment: Premium Luster sends 128 here, not its paper
    // setting of 102.
    append(commands, {
                         {"SN", {0, 0x04, media.feed()}},
                         {"PH", {0, paper_thickness(media)}},
                     });
    return commands;
}

RemoteCommands desktop_commands(PaperPath path)
{
    RemoteCommands commands{
        {"SN", {0, 0x00, 9}}, {"SN", {0, 0x01, 0}}, {"SN", {0, 0x02, 2}},
        {"SN", {0, 0x06, 1}}, {"PC", {0, 0}},       {"MT", {0, 0, 0}},
    };
    append(commands, paper_path_commands(path));
    return commands;
}

} // namespace ov::escp
