/*
 * Builds menu entries that carry their row in the photo size table, and turns an entry back into
 * its size from that row, not from its translated text.
 */
#include "printing/ui/photo_size_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace ov::app {

void FillPhotoSizeMenu(QMenu& menu)
{
    for (int row = 0; row < StandardPhotoPrintSizeCount; ++row) {
        const std::string name(StandardPhotoPrintSizes[static_cast<std::size_t>(row)].name);
        menu.addAction(QCoreApplication::translate("QObject", name.c_str()))->setData(row);
    }
}

std::optional<SPhotoPrintSize> PhotoSizeOf(const QAction& entry)
{
    bool ok = false;
    const int row = entry.data().toInt(&ok);
    // Data that is no number, or a row outside the table, gives nothing.
    if (!ok || row < 0 || row >= StandardPhotoPrintSizeCount)
        return std::nullopt;
    return StandardPhotoPrintSizes[static_cast<std::size_t>(row)];
}

} // namespace ov::app
