// The rules of the input-profiles item: which catalogue profiles a picture may be given, where a PDF page's profiles
// go, and the summary that the item's header shows.
#pragma once

#include "colour/core/profile_info.h"

#include <QString>

namespace ov::app {

/// The source kind a picture of `channels` takes: gray for one, CMYK for four, RGB for any other count.
std::uint32_t SourceKindForChannels(int channels);

/// The PDF page's profile boxes, in the order in which a profile goes to the first whose kind it has.
enum class PdfProfileBox { Rgb, Cmyk, Gray, None };
PdfProfileBox PdfBoxOf(const CProfileInfo& profile);

/// What the header says of the shown picture's colours.
struct ProfilesState {
    bool region = false;
    bool pdfPage = false;
    bool usesEmbedded = false;
    bool assigned = false;
};
QString ProfilesSummary(const ProfilesState& state);

} // namespace ov::app
