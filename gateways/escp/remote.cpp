#include "gateways/escp/remote.h"

namespace ov::escp {

PaperPath sheet_or_roll(const StylusOptions& options)
{
    return {options.sheet ? PaperPath::Manual : PaperPath::Roll};
}

RemoteCommands large_format_commands(const StylusOptions& options, PaperPath path, InkCode ink)
{
    constexpr int kNeutralHeadAdjustment = 71;
    const MediaSettings& media = options.media;
    return {
        {"SN", {0, 0x01, media.value_b}},
        {"PP", {0, path.way, path.slot}},
        {"SN", {0, 0x05, media.value_a}},
        {"AC", {0, options.auto_cut && !options.sheet}},
        {"AC", {0, options.trim_to_image ? 0x41 : 0x40}},
        {"IK", {0, static_cast<int>(ink)}},
        {"SN", {0, 0x0A, media.negative_setting}},
        {"SN", {0, 0x04, media.paper_setting}},
        {"SN", {0, 0x82, kNeutralHeadAdjustment + options.head_adjustment}},
        {"PH", {0, media.value_c}},
    };
}

RemoteCommands desktop_commands(PaperPath path)
{
    return {
        {"SN", {0, 0x00, 9}},
        {"SN", {0, 0x01, 0}},
        {"SN", {0, 0x02, 2}},
        {"SN", {0, 0x06, 1}},
        {"PC", {0, 0}},
        {"MT", {0, 0, 0}},
        {"PP", {0, path.way, path.slot}},
    };
}

} // namespace ov::escp
