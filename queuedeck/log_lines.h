// The spool log as the log pane shows it: errors in red and underlined, starts and ends in light blue.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace ov::queuedeck {

struct LogLine {
    QString text;
    QColor colour;
    bool underlined = false;
};

/// Empty lines are left out; any line end counts.
std::vector<LogLine> log_lines(const QString& log);

} // namespace ov::queuedeck
