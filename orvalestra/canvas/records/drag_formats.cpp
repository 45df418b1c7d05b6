/*
 * Writes page indices as lines of text for a drag and reads them back.
 */
#include "canvas/records/drag_formats.h"

#include <QList>

namespace ov::app {

QByteArray EncodePdfPages(const std::vector<int>& pages)
{
    QByteArray data;
    for (const int page : pages)
        data += QByteArray::number(page) + '\n';
    return data;
}

std::vector<int> DecodePdfPages(const QByteArray& data)
{
    std::vector<int> pages;
    for (const QByteArray& line : data.split('\n')) {
        bool ok = false;
        // The encoder ends each number with a line feed, so the split yields an empty last piece,
        // which toInt rejects.
        const int page = line.trimmed().toInt(&ok);
        if (ok && page >= 0)
            pages.push_back(page);
    }
    return pages;
}

} // namespace ov::app
