// The scrolling strip of the PDF browser: every page of one document, one below the other at a common zoom. Pages
// that come into view are rendered by the strip's own page renderer; until they arrive a placeholder stands in.
// Pages are selected with the mouse, dragged out, and placed on the layout by a double click.
#pragma once

#include "import/model/pdf/page_visibility.h"

#include <QBrush>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

class QMimeData;

namespace ov::app {

class CPDFDocument;
class OpeningQueue;
class PageRenderer;
class ShellHost;

class SequentialPageWidget : public QWidget, public PageVisibility {
    Q_OBJECT
public:
    /// Double clicks place pages through `queue` and note the file with `shell`; either may be absent.
    explicit SequentialPageWidget(QWidget* parent = nullptr, OpeningQueue* queue = nullptr, ShellHost* shell = nullptr);
    ~SequentialPageWidget() override;

    static constexpr int kGap = 3;

    void setDocument(CPDFDocument* document);
    void setDocumentPath(const QString& path);
    QString documentPath() const { return path_; }

    int pageCount() const { return pageSizes_.size(); }
    /// In pixels of the strip.
    QSizeF pageSize(int page) const;
    double pageTop(int page) const;
    /// The page that `y` lies on or in the gap below; the page count when it lies below the last.
    int pageAt(double y) const;
    /// Asked by the renderer from its thread.
    bool isPageVisible(int page) const override;
    void emitLoadPage(const QString& path, const QString& page);
    /// What a drag that starts at `y` carries: the selection, or else the page there. None without a page.
    QMimeData* makeDragData(double y);

    qreal zoom() const { return zoom_; }
    /// Pixels per point at zoom 1.
    qreal screenFactor() const { return screenFactor_; }
    /// Pixels of the rendered pages per point.
    qreal renderScale() const;
    const QList<int>& selection() const { return selection_; }
    bool hasImage(int page) const { return images_.contains(page); }

public slots:
    void setZoom(qreal factor);
    void invalidate();
    void pageRequestCancelled(int page);

signals:
    void showingPageRange(int start, int middle, int end);
    void zoomChanged(qreal factor);
    void documentDropped(QUrl url);
    void documentPageDropped(int page);
    void requestPage(int page, qreal scale, int rotation);
    void abortRender();
    void loadPage(int page, QString path);

private slots:
    void documentStatusChanged();
    void pageLoaded(int page, qreal zoom, QImage image);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// What the renderer's thread may read.
    struct Geometry {
        QVector<double> tops;
        QVector<int> heights;
        int top = 0;
        int viewportHeight = 0;
    };

    int rowsOf(int page) const;
    int columnsOf(int page) const;
    int viewportHeight() const;
    /// The page under `y`, or none below the last page.
    std::optional<int> pageUnder(double y) const;
    void publishGeometry();
    void click(int page, Qt::KeyboardModifiers modifiers);

    QPointer<CPDFDocument> document_;
    QString path_;
    QList<QSizeF> pageSizes_;
    qreal zoom_ = 0.333;
    qreal screenFactor_;
    QHash<int, QImage> images_;
    QList<int> storingOrder_;
    int cacheLimit_ = 20;
    QList<int> pending_;
    QList<int> selection_;
    int firstVisible_ = 0;
    int middle_ = -1;
    int lastVisible_ = 0;
    QPoint pressPosition_;
    Qt::MouseButtons pressButtons_;
    bool dragStarted_ = false;
    QBrush background_{Qt::darkGray, Qt::SolidPattern};
    QBrush placeholder_{Qt::white, Qt::SolidPattern};
    QIcon busy_;
    QIcon selected_;
    OpeningQueue* queue_;
    ShellHost* shell_;
    PageRenderer* renderer_;

    mutable QMutex geometryLock_;
    Geometry geometry_;
};

} // namespace ov::app
