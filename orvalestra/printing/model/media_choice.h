// What the media catalogues share: the printer state's flags that decide a page's margins, the margins they give, the
// media list that the printer options dialog offers and the quality list of a medium.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ov::app {

/// The current printer's settings that margins depend on.
struct MarginFlags8 {
    bool borderless = false;
    bool centre_margins = false;
    bool sheet_mode = false;
    int ink_set = 0;
    int type_code = 0;
};

/// Inches.
struct PageMarginsF {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const PageMarginsF&) const = default;
};

struct MediaChoice {
    QString name;
    /// 0 where the source has none.
    int thickness = 0;

    bool operator==(const MediaChoice&) const = default;
};

/// A quality list with the identifier of every entry and the entry to select (-1 for none).
struct QualityList {
    QStringList names;
    QList<int> identifiers;
    int current = -1;

    bool operator==(const QualityList&) const = default;
};

/// Takes the margins off a page size.
inline void TakeMarginsOff(const PageMarginsF& margins, float& width, float& height)
{
    width -= margins.left + margins.right;
    height -= margins.top + margins.bottom;
}

} // namespace ov::app
