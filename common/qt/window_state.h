// What a window remembers between runs: its geometry and the widths of its columns.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QHeaderView;
class QSettings;
class QWidget;

namespace ov::qt {

inline constexpr const char* kMainWindowGroup = "MainWindowState";

/// How a window opens when its group holds no keys.
struct WindowDefaults {
    QSize size{200, 200};
    /// The place of a window of the given size. It is also taken when the stored place lies on no screen.
    std::function<QPoint(QSize)> position = [](QSize) { return QPoint(50, 50); };
    bool visible = false;
};

/// A window whose stored place lies on no screen any more opens at the default place.
void RestoreWindowGeometry(QSettings& settings, const QString& group, QWidget& window, const WindowDefaults& defaults);
void RestoreWindowGeometry(QSettings& settings, const QString& group, QWidget& window, QSize default_size = {200, 200});
void SaveWindowGeometry(QSettings& settings, const QString& group, const QWidget& window);

/// Brings the window within the room that its screen leaves for windows (the primary screen's, when it lies on none):
/// no larger than that room, unless its minimum size is, and moved back into it.
void FitOnAvailableScreen(QWidget& window);

/// The primary screen's size less a margin: the default size of a main window that needs room.
QSize roomy_window_size();

/// The key under which each entry of a widths array holds its column's width, and the widths of columns that have
/// none stored yet.
struct ColumnWidths {
    QString key = QStringLiteral("ColumnWidth");
    std::vector<int> defaults;
};

/// Columns without a stored width keep theirs.
void ReadColumnWidths(QSettings& settings, const QString& array, QHeaderView& header);
void WriteColumnWidths(QSettings& settings, const QString& array, const QHeaderView& header);
/// A column without a stored width takes its default, when it has one, else keeps its width.
void ReadColumnWidths(QSettings& settings, const QString& array, QHeaderView& header, const ColumnWidths& widths);
void WriteColumnWidths(QSettings& settings, const QString& array, const QHeaderView& header,
                       const ColumnWidths& widths);

} // namespace ov::qt
