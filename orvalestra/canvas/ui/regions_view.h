// The widget that shows the layout: its zoom, the pointer position and page edges that the rulers mark, and the drop
// target of the whole canvas. A drop goes to the page or region under the pointer first; the view opens only what no
// item took.
#pragma once

#include <QGraphicsView>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

namespace ov::app {

class Cv10RegionsScene;

class Cv10RegionsView : public QGraphicsView {
    Q_OBJECT

public:
    Cv10RegionsView(Cv10RegionsScene* scene, QWidget* parent = nullptr);

    double ZoomFactor() const { return zoom_; }
    /// Multiplies the view's scale by `factor`, which becomes the zoom factor; the caller undoes the zoom before.
    void ScaleBy(double factor);
    /// What handles and line widths are multiplied by to stay visible when zoomed out: 1 from a zoom of 1 up, else
    /// 1 / zoom held between 2 and 10.
    double InverseZoomFactor() const;
    void SetHandDrag(bool on);
    /// The items changed in this turn of the event loop repaint only their own rectangles, rather than the whole
    /// view: for a change that the items alone show, as a text region drawn anew at each key. Called once they have
    /// changed. Whatever asked for the whole view meanwhile still repaints it whole.
    void RepaintChangedItemsOnly();

    /// The left edges, in view pixels, of the pages in the grid's first row.
    void UpdateHorizontalRulerPages(std::vector<double>& edges) const;
    /// The top edges of the pages in its first column.
    void UpdateVerticalRulerPages(std::vector<double>& edges) const;
    /// Each length replaced by its width or height in whole view pixels, its sign kept.
    void SceneToViewScale(double& width1, double& width2, double& height1, double& height2) const;

signals:
    void SignalMousePos(QPoint point);
    /// A guide pulled from a ruler was dropped at `point`, in scene units.
    void SignalAddGuideFromDrag(const QPointF& point, bool vertical);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    /// A frame starts with the background and ends with the foreground: the scene learns of it, to leave out what
    /// the frame paints over.
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Cv10RegionsScene* Layout() const;
    /// Back to repainting the whole view at each change.
    void RepaintWhole();

    double zoom_ = 1.0;
    bool itemsOnly_ = false;
    /// Counts the calls for items alone, so that only the latest one's way back to the whole view counts.
    std::uint64_t itemsOnlyRequests_ = 0;
    /// The window whose requests to repaint are spaced from the frames before them, and the scene whose calls make
    /// them.
    QPointer<QWidget> spaced_;
    QPointer<QObject> watchedScene_;
    /// Runs once the event loop has come to its timers after a frame, and paints the frame held meanwhile.
    QTimer sinceFrame_;
    bool sceneCallSinceFrame_ = false;
    bool held_ = false;
};

} // namespace ov::app
