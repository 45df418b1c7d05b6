// Gives a browser's entries their pictures: a file's picture is made once on the thread pool and kept, and the
// model's own icon stands in meanwhile. It also makes the data of a drag of entries.
#pragma once

#include <QHash>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QPersistentModelIndex>
#include <QSet>

class QThreadPool;

#include <functional>
#include <memory>

namespace ov::app {

/// Makes a file's picture on a pool thread; a null image when there is none.
using BrowserImageLoader = std::function<QImage(const QString& path, int kind)>;

class CIconProviderProxy : public QIdentityProxyModel {
    Q_OBJECT
public:
    /// The pictures are made on `pool`, whose threads yield to the rest of the program: a lowered priority cannot be
    /// raised again without a privilege, so no other work may share them. It outlives the proxy.
    CIconProviderProxy(int kind, BrowserImageLoader loader, QThreadPool& pool, QObject* parent = nullptr);
    ~CIconProviderProxy() override;

    QVariant data(const QModelIndex& index, int role) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    bool hasCachedIcon(const QString& path) const { return icons_.contains(path); }
    /// The side at which the view shows icons: each icon brings a picture of that size, which the view then need not
    /// scale at every paint.
    void setIconSide(int side) { side_ = side; }
    /// Loads that have not come back.
    int pendingLoads() const { return pending_.size(); }

signals:
    void hasIcon(QString path, QIcon icon, QPersistentModelIndex index);

private:
    bool isFolder(const QModelIndex& index) const;
    void storeIcon(const QString& path, const QIcon& icon, const QPersistentModelIndex& index);
    void startLoad(const QString& path, const QModelIndex& index) const;

    int kind_;
    int side_ = 128;
    BrowserImageLoader loader_;
    QThreadPool& pool_;
    QHash<QString, QIcon> icons_;
    mutable QSet<QString> pending_;
    /// Dropped when the proxy goes, so that a late result finds nobody.
    std::shared_ptr<CIconProviderProxy*> self_;
};

} // namespace ov::app
