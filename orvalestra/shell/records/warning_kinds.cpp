/*
 * Looks up, by the warning's number, which preference silences it and how its answer is treated.
 */
#include "shell/records/warning_kinds.h"

#include <array>

namespace ov::app {
namespace {

using P = SAppPreferences;

// The rows stand in the order of WarningKind, whose values index them. Kind 7 finds
// DoNotShowNoBordersContents: a question that counts as rejected once silenced, and that a ticked
// Cancel silences too.
constexpr std::array<WarningKindRow, 10> kKinds{{
    {&P::DoNotShowProfileMismatch, false, false, false},
    {&P::DoNotShowProfileMakeSure, false, false, false},
    {&P::DoNotShowProfileDownload, false, false, false},
    {&P::DoNotShowFTPConnect, false, false, false},
    {&P::DoNotShowDeleteRegion, true, true, false},
    {&P::DoNotShowDeleteAllRegions, true, true, false},
    {&P::DoNotShowExternalMargins, false, false, false},
    {&P::DoNotShowNoBordersContents, true, false, true},
    {&P::DoNotShowNoShapesContents, true, false, true},
    {&P::DoNotShowRotateSeparations, true, true, false},
}};

} // namespace

std::optional<WarningKindRow> WarningKindFor(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(kKinds.size()))
        return std::nullopt;
    return kKinds[static_cast<std::size_t>(kind)];
}

} // namespace ov::app
