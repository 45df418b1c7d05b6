/*
 * Carries window geometry and column widths to and from QSettings, and pulls windows back onto a
 * screen. Geometry lies under a group and widths in an array, so reader and writer have to name
 * the same one, and for widths the same key. Both are looked up relative to the group that is open
 * in the settings at the call.
 */
#include "qt/window_state.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace ov::qt {
namespace {

constexpr QPoint kDefaultPosition(50, 50);
constexpr int kDefaultColumnWidth = 80;

} // namespace

void RestoreWindowGeometry(QSettings& settings, const QString& group, QWidget& window, const WindowDefaults& defaults)
{
    settings.beginGroup(group);
    window.resize(settings.value("WindowSize", defaults.size).toSize());
    // The resize comes first because the default place may depend on the size, and the window's
    // own limits may have changed the size asked for.
    const QPoint fallback = defaults.position(window.size());
    const QPoint position = settings.value("WindowPosition", fallback).toPoint();
    window.move(QGuiApplication::screenAt(position) ? position : fallback);
    window.setVisible(settings.value("WindowVisible", defaults.visible).toBool());
    if (settings.value("WindowMaximized", false).toBool())
        window.showMaximized();
    settings.endGroup();
}

void RestoreWindowGeometry(QSettings& settings, const QString& group, QWidget& window, QSize default_size)
{
    RestoreWindowGeometry(settings, group, window, WindowDefaults{.size = default_size});
}

void SaveWindowGeometry(QSettings& settings, const QString& group, const QWidget& window)
{
    settings.beginGroup(group);
    settings.setValue("WindowSize", window.size());
    settings.setValue("WindowPosition", window.pos());
    settings.setValue("WindowVisible", window.isVisible());
    settings.setValue("WindowMaximized", window.isMaximized());
    settings.endGroup();
}

void FitOnAvailableScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen || window.isMaximized())
        return;
    const QRect room = screen->availableGeometry();
    // The minimum is applied last so that it wins: in a room 1000 wide, a window with a minimum of
    // 1010 stays at 1010.
    window.resize(window.size().boundedTo(room.size()).expandedTo(window.minimumSize()));
    const QRect frame = window.frameGeometry();
    // In a room from 0 to 1919 a frame 300 wide may start at 1620 at most. For a frame wider than
    // the room the outer max lifts the upper bound to the left edge, since std::clamp needs bounds
    // in order.
    const int x = std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width()));
    const int y = std::clamp(frame.y(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
    window.move(x, y);
}

QSize roomy_window_size()
{
    return QGuiApplication::primaryScreen()->size() - 2 * QSize(kDefaultPosition.x(), kDefaultPosition.y());
}

void ReadColumnWidths(QSettings& settings, const QString& array, QHeaderView& header)
{
    ReadColumnWidths(settings, array, header, {});
}

void ReadColumnWidths(QSettings& settings, const QString& array, QHeaderView& header, const ColumnWidths& widths)
{
    const int stored = settings.beginReadArray(array);
    const int defaults = static_cast<int>(widths.defaults.size());
    for (int column = 0; column < std::min(std::max(stored, defaults), header.count()); ++column) {
        settings.setArrayIndex(column);
        // The 80 applies to an entry that lies within the stored size but lacks this key, in a
        // column without a default.
        const int fallback =
            column < defaults ? widths.defaults[static_cast<std::size_t>(column)] : kDefaultColumnWidth;
        if (column < stored || column < defaults)
            header.resizeSection(column, settings.value(widths.key, fallback).toInt());
    }
    settings.endArray();
}

void WriteColumnWidths(QSettings& settings, const QString& array, const QHeaderView& header)
{
    WriteColumnWidths(settings, array, header, {});
}

void WriteColumnWidths(QSettings& settings, const QString& array, const QHeaderView& header, const ColumnWidths& widths)
{
    // The count given here is what beginReadArray returns later, so a narrower table also shortens
    // what is read back.
    settings.beginWriteArray(array, header.count());
    for (int column = 0; column < header.count(); ++column) {
        settings.setArrayIndex(column);
        settings.setValue(widths.key, header.sectionSize(column));
    }
    settings.endArray();
}

} // namespace ov::qt
