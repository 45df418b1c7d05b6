// The volumes that a user plugs in, where a print-and-cut job can be saved for a cutter that reads them.
#pragma once

#include <QStringList>

namespace ov::queuedeck {

/// Root folders of the writable volumes mounted below the folders where the desktop mounts removable media, in order.
/// `mounts` lets tests stand in for the system's list.
QStringList list_removable_volumes(const QStringList& mounts);
QStringList list_removable_volumes();

} // namespace ov::queuedeck
