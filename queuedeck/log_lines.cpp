#include "queuedeck/log_lines.h"

#include <QRegularExpression>

namespace ov::queuedeck {

std::vector<LogLine> log_lines(const QString& log)
{
    std::vector<LogLine> lines;
    static const QRegularExpression kLineEnd("[\r\n]+");
    for (const QString& text : log.split(kLineEnd, Qt::SkipEmptyParts)) {
        if (text.contains("error", Qt::CaseInsensitive))
            lines.push_back({text, QColor(255, 0, 0), true});
        else if (text.contains("start", Qt::CaseInsensitive) || text.contains("finish", Qt::CaseInsensitive))
            lines.push_back({text, QColor(102, 204, 255)});
        else
            lines.push_back({text, QColor(192, 192, 192)});
    }
    return lines;
}

} // namespace ov::queuedeck
