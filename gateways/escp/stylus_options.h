// The command line and the listed page sizes of the Stylus gateways.
#pragma once

#include "formats/query_reply.h"
#include "gateways/escp/media.h"
#include "gateways/runtime/page.h"

namespace ov::escp {

struct StylusOptions : gateway::JobOptions {
    /// From `-M` and `-F`; the later one wins.
    MediaSettings media;
    int head_adjustment = 0; ///< -A

    struct Files {
        std::string input;
        std::string output;
    };
    /// -f, where it names two files: the raster is read from the one, and the commands go into the other.
    std::optional<Files> files;
};

using MediaLookup = const Medium* (*)(std::string_view name);

/// `letters` are those that the gateway accepts, as OptionScanner takes them. With `two_files`, `-f` takes the next
/// word as well.
StylusOptions parse_stylus_options(const Arguments& arguments, std::string_view letters, MediaLookup lookup_media,
                                   bool two_files = false);

/// In the order of `-s`.
std::vector<PageSize> listed_page_sizes();

/// Pixels per inch of the rows that are screened, and the unit of an image's placement.
inline constexpr int kWorkingResolution = 360;
/// The pixels per inch that a raster may have.
inline constexpr int kRasterResolutions[] = {180, 360, 720, 1440};

} // namespace ov::escp
