// What a window remembers between runs: its geometry and the widths of its columns.
#pragma once

#include <QSize>
#include <QString>

class QHeaderView;
class QSettings;
class QWidget;

namespace ov::qt {

inline constexpr const char* kMainWindowGroup = "MainWindowState";

/// A window whose stored place lies on no screen any more opens at the default place.
void RestoreWindowGeometry(QSettings& settings, const QString& group, QWidget& window, QSize default_size = {200, 200});
void SaveWindowGeometry(QSettings& settings, const QString& group, const QWidget& window);

/// The primary screen's size less a margin: the default size of a main window that needs room.
QSize roomy_window_size();

/// Columns without a stored width keep theirs.
void ReadColumnWidths(QSettings& settings, const QString& array, QHeaderView& header);
void WriteColumnWidths(QSettings& settings, const QString& array, const QHeaderView& header);

} // namespace ov::qt
