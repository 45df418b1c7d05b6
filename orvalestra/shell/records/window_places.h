// Where a window or dialog opens the first time, and again when its stored place lies on no screen.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace ov::app {

/// The settings groups of the windows with places of their own.
inline constexpr const char* kBorderBrowserState = "BorderBrowserState";
inline constexpr const char* kUndoWindowState = "UndoWindowState";
inline constexpr const char* kRebuildWindowState = "RebuildWindowState";
inline constexpr const char* kRollOfSettingsState = "RollOfSettingsState";
inline constexpr const char* kPrintIntentWindowState = "PrintIntentWindowState";

struct WindowPlaceDefaults {
    QSize size;
    bool visible = false;
    /// Held 50 pixels from the primary screen's bottom-right corner, whatever the window's size.
    bool bottom_right = false;
    QPoint position{50, 50};

    /// The place of a window of `window` size on a primary screen of `screen` size.
    QPoint PositionFor(QSize window, QSize screen) const;
};

/// By the group's name, case-sensitively. Other groups fill the primary screen less 100 pixels.
WindowPlaceDefaults WindowPlaceDefaultsFor(const QString& group, QSize primary_screen);

} // namespace ov::app
