// What differs between the three kinds of folder browser: images, borders and contour shapes.
#pragma once

#include "shell/records/app_preferences.h"

#include <QString>
#include <QStringList>

namespace ov::app {

enum BrowserKind : int { kImageBrowser = 0, kBorderBrowser = 1, kShapeBrowser = 2 };

struct BrowserKindRow {
    QStringList nameFilters;
    QString dragType;
    int SAppPreferences::*iconFactor;
    int SAppPreferences::*fontFactor;
    bool SAppPreferences::*listView;
    bool extendedSelection;
    /// A double click on a file opens it.
    bool opensFiles;
};

const BrowserKindRow& BrowserKindInfo(int kind);

/// The icon's side for a size factor of 0 to 100.
int BrowserIconSide(int factor);
/// The font's point size for a size factor of 0 to 100.
int BrowserFontPoints(int factor);

} // namespace ov::app
