// Renders one PDF page at a time for the PDF browser's large view: every page server draws one band of it at once,
// and the page is shown as it grows. A page rendered again is cut so that the servers take about the same time.
#pragma once

#include "import/model/pdf/page_server_pool.h"

#include <QHash>
#include <QList>
#include <QSizeF>

namespace ov::app {

class CPDFDocument;

class SinglePageBandRenderer : public PageServerPool {
    Q_OBJECT
public:
    /// One server per processor unless told otherwise. The receiver connects `pageReady` to itself.
    explicit SinglePageBandRenderer(int poolSize = 0);
    ~SinglePageBandRenderer() override { cleanup(); }

    /// Called directly by the owner, on its thread. The renderer follows the document's page sizes.
    void setDocument(CPDFDocument* document);
    /// Also forgets what the bands cost.
    void setDocumentPath(QString path) override;

public slots:
    void requestPageSlot(int page, qreal zoom, int rotation) override;
    void process() override;
    void processPageServerMessage(int sharedIndex, QByteArray message) override;
    void returnResourcesBandSlot(int page, int processIndex);

signals:
    void returnResourcesSignal(int page, int processIndex);

protected:
    QList<int> busyServers() const override { return busy_.keys(); }
    void clearQueue() override { queue_.clear(); }
    void serverEnded(int which) override;

private:
    struct Request {
        int page;
        qreal zoom;
        int rotation;
    };

    /// False when the page cannot be rendered.
    bool SendRenderCommand(int page, qreal zoom, int rotation);
    void bandAnswered();

    QList<QSizeF> pageSizes_;
    /// Server to itself: a band is known by the server that renders it.
    QHash<int, int> busy_;
    QList<Request> queue_;
    int lastBandedPage_ = -1;
    /// The servers of the last page's bands, top to bottom.
    QList<int> lastBands_;
    QImage pageImage_;
    int bandsSent_ = 0;
    int bandsReceived_ = 0;
};

} // namespace ov::app
