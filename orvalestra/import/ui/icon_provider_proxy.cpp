/*
 * Serves the pictures of a browser's rows from a cache that a thread pool fills. When data()
 * misses the cache, it starts one load for the path and answers at once with the model's own icon.
 * The load makes its images on a pool thread and posts them to the application's thread, where
 * hasIcon leads to storeIcon, which fills the cache and has the view ask for the row again. The
 * cache and the set of pending paths have no lock, so data() and storeIcon() must both run on that
 * thread.
 */
#include "import/ui/icon_provider_proxy.h"

#include "colour/model/file_type_icons.h"
#include "import/model/browser/browser_kinds.h"
#include "import/model/browser/preview_readers.h"
#include "platform/parallel.h"
#include "shell/core/text_helpers.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileSystemModel>
#include <QMimeData>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QThread>
#include <QThreadPool>

#include <QUrl>
#include <optional>

namespace ov::app {
namespace {

/// A border or shape that is still being written may be read once more a little later.
constexpr unsigned long kSecondTryMs = 500;
} // namespace

CIconProviderProxy::CIconProviderProxy(int kind, BrowserImageLoader loader, QThreadPool& pool, QObject* parent)
    : QIdentityProxyModel(parent), kind_(kind), loader_(std::move(loader)), pool_(pool),
      self_(std::make_shared<CIconProviderProxy*>(this))
{
    // Connected before anyone outside can connect, so a later direct listener to hasIcon finds the
    // icon in the cache already.
    connect(this, &CIconProviderProxy::hasIcon, this, &CIconProviderProxy::storeIcon);
}

CIconProviderProxy::~CIconProviderProxy() = default;

// Tells folders from files by following the index down through the proxies. If the lowest model is
// not a QFileSystemModel, the answer is false and the entry counts as a file.
bool CIconProviderProxy::isFolder(const QModelIndex& index) const
{
    // What the file-system model knows already, beneath the proxies; no file is asked.
    QModelIndex source = mapToSource(index);
    const QAbstractItemModel* model = sourceModel();
    // Index and model must step down together, since a proxy can map only indexes of its own.
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        source = proxy->mapToSource(source);
        model = proxy->sourceModel();
    }
    const auto* files = qobject_cast<const QFileSystemModel*>(model);
    return files && files->isDir(source);
}

QVariant CIconProviderProxy::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ToolTipRole)
        return QIdentityProxyModel::data(index, Qt::DisplayRole);
    if (role != Qt::DecorationRole || index.column() != 0)
        return QIdentityProxyModel::data(index, role);
    const QString path = index.data(QFileSystemModel::FilePathRole).toString();
    if (path.isEmpty() || isFolder(index))
        return QIdentityProxyModel::data(index, role);
    // A null icon is cached too: it marks a file whose load gave no picture, so the model's icon
    // is shown and no new load starts.
    if (const auto icon = icons_.constFind(path); icon != icons_.constEnd())
        return icon->isNull() ? QIdentityProxyModel::data(index, role) : QVariant(*icon);
    startLoad(path, index);
    return QIdentityProxyModel::data(index, role);
}

void CIconProviderProxy::startLoad(const QString& path, const QModelIndex& index) const
{
    // Views ask for the decoration at every paint; without this check each paint before the result
    // arrives would queue the same file again.
    if (pending_.contains(path))
        return;
    pending_.insert(path);
    const std::weak_ptr<CIconProviderProxy*> self = self_;
    const QPersistentModelIndex persistent(index);
    // The task works on copies of the kind, side and loader and never reads the proxy's members,
    // so a later setIconSide() affects only loads started after it.
    pool_.start([self, path, persistent, kind = kind_, side = side_, loader = loader_] {
        // Pictures are made on every core; the user-interface thread stays ahead of them.
        yield_to_interactive_threads();
        QImage image = loader(path, kind);
        // The wait holds this pool thread for the half second. Images are not tried twice.
        if (image.isNull() && kind != kImageBrowser) {
            QThread::msleep(kSecondTryMs);
            image = loader(path, kind);
        }
        // A file without a picture of its own shows the icon of its kind.
        // In the pixmaps' own format, so that the user-interface thread only wraps them.
        QImage square =
            (image.isNull() ? GetFileTypeIcon(FileKindFromSuffix(path.toStdString())) : MakeThumbnailImage(image))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A second picture is made only when the view's side differs: for a square 128 wide, side
        // 128 adds nothing, while side 64 gives the icon a 128 and a 64 picture.
        QImage shown = square.isNull() || side == square.width()
                           ? QImage()
                           : square.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The icon is made where the proxy lives, and only while it does.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, persistent, square = std::move(square), shown = std::move(shown)]() mutable {
                // The lock keeps the handle alive, not the proxy. That is enough because the proxy
                // is destroyed on this same thread and so cannot vanish midway.
                const auto proxy = self.lock();
                if (!proxy)
                    return;
                QIcon icon;
                if (!square.isNull())
                    icon.addPixmap(QPixmap::fromImage(std::move(square)));
                if (!shown.isNull())
                    icon.addPixmap(QPixmap::fromImage(std::move(shown)));
                emit(*proxy)->hasIcon(path, icon, persistent);
            },
            Qt::QueuedConnection);
    });
}

void CIconProviderProxy::storeIcon(const QString& path, const QIcon& icon, const QPersistentModelIndex& index)
{
    pending_.remove(path);
    icons_.insert(path, icon);
    // The row may have gone while its picture was made; the icon is still kept under its path.
    if (index.isValid())
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::DecorationRole});
}

QStringList CIconProviderProxy::mimeTypes() const
{
    return {BrowserKindInfo(kind_).dragType};
}

QMimeData* CIconProviderProxy::mimeData(const QModelIndexList& indexes) const
{
    auto* data = new QMimeData;
    QByteArray names;
    QDataStream stream(&names, QIODevice::WriteOnly);
    QStringList paths;
    QList<QUrl> urls;
    for (const QModelIndex& index : indexes) {
        // A selected row can bring one index per column; only the first counts, so that each file
        // is added once.
        if (index.column() != 0)
            continue;
        const QString path = index.data(QFileSystemModel::FilePathRole).toString();
        // One folder among the entries empties the whole drag: the formats are set after the loop,
        // so files gathered before it are dropped too.
        if (isFolder(index))
            return data;
        stream << index.data(Qt::DisplayRole).toString();
        paths << path;
        urls << QUrl::fromLocalFile(path);
    }
    // The names are streamed one after another with no count in front, so a reader goes on until
    // the data ends.
    data->setData(BrowserKindInfo(kind_).dragType, names);
    data->setText(paths.join(';'));
    // Paths travel whole as URLs, whatever characters they hold.
    data->setUrls(urls);
    return data;
}

} // namespace ov::app
