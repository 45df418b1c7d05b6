// Renders whole PDF pages for the page strip: requests for pages in view go to a free page server, and a page that
// has scrolled away gives its server up to one that is in view.
#pragma once

#include "import/model/pdf/page_server_pool.h"
#include "import/model/pdf/page_visibility.h"

#include <QHash>
#include <QList>

namespace ov::app {

class PageRenderer : public PageServerPool {
    Q_OBJECT
public:
    /// The receiver connects `pageReady` and `jobKilled` to itself.
    explicit PageRenderer(const PageVisibility* receiver, int poolSize = 1);
    ~PageRenderer() override { cleanup(); }

public slots:
    void requestPageSlot(int page, qreal zoom, int rotation) override;
    void process() override;
    void processPageServerMessage(int sharedIndex, QByteArray baMessage) override;
    void returnResourcesSlot(int page, int processIndex);

signals:
    void jobKilled(int page);
    void returnResourcesSignal(int page, int processIndex);

protected:
    QList<int> busyServers() const override { return busy_.values(); }
    void clearQueue() override { queue_.clear(); }
    void serverEnded(int which) override;

private:
    struct Request {
        int page;
        qreal zoom;
        int rotation;
    };

    bool isQueued(int page) const;
    void SendRenderCommand(int page, qreal zoom, int rotation);

    const PageVisibility* receiver_;
    /// Page to the server that renders it.
    QHash<int, int> busy_;
    QList<Request> queue_;
};

} // namespace ov::app
