// A printer profile that the user keeps at hand for one printer, under a name of his own.
#pragma once

#include <QString>

namespace ov::app {

struct SFavoriteProfile {
    QString nickname;
    /// A file of the data root's colour folder.
    QString file_name;
    QString media_name;
    QString quality;
    int feed_adjustment = 0;

    bool operator==(const SFavoriteProfile&) const = default;
};

} // namespace ov::app
