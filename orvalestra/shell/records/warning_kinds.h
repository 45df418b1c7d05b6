// The kinds of warning that the user can ask not to see again, each remembered in its own preference.
#pragma once

#include "shell/records/app_preferences.h"

#include <optional>

namespace ov::app {

enum WarningKind : int {
    kWarnProfileMismatch = 0,
    kWarnProfileMakeSure = 1,
    kWarnProfileDownload = 2,
    kWarnFTPConnect = 3,
    kWarnDeleteRegion = 4,
    kWarnDeleteAllRegions = 5,
    kWarnExternalMargins = 6,
    kWarnNoBordersContents = 7,
    kWarnNoShapesContents = 8,
    kWarnRotateSeparations = 9,
};

struct WarningKindRow {
    bool SAppPreferences::*do_not_show;
    /// A question: OK and Cancel.
    bool has_cancel;
    /// The answer when the warning is not shown: accepted, or rejected.
    bool remembered_answer;
    /// Cancel with the box ticked also stops the warning.
    bool stored_on_cancel;
};

/// Nothing for a kind outside the table: a plain warning whose answer is never remembered.
std::optional<WarningKindRow> WarningKindFor(int kind);

} // namespace ov::app
