// The print settings of the current printer, kept per printer in the settings store.
#pragma once

#include "colour/records/favorite_profile.h"

#include <QList>

namespace ov::app {

struct CPrintSetup {
    /// The store loads and saves them in the printer's group, apart from the other settings.
    QList<SFavoriteProfile> FavoriteProfiles;

    bool operator==(const CPrintSetup&) const = default;
};

} // namespace ov::app
