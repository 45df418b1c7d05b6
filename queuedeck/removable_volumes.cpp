/*
 * Narrows the mounted volumes to ready, writable ones below the folders for removable drives,
 * sorted by path.
 */
#include "queuedeck/removable_volumes.h"

#include "platform/path_checks.h"

#include <QStorageInfo>

namespace ov::queuedeck {

QStringList list_removable_volumes(const QStringList& mounts)
{
    QStringList volumes;
    // The size test leaves out the mount folder itself: for a place "/media/", the root
    // "/media/stick" is kept and "/media/" is not.
    for (const QString& root : mounts)
        for (const std::string_view place : kRemovableMountFolders)
            if (root.startsWith(QString::fromUtf8(place.data(), static_cast<int>(place.size()))) &&
                root.size() > static_cast<int>(place.size()))
                volumes.push_back(root);
    volumes.sort();
    return volumes;
}

QStringList list_removable_volumes()
{
    QStringList mounts;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly())
            mounts.push_back(volume.rootPath());
    return list_removable_volumes(mounts);
}

} // namespace ov::queuedeck
