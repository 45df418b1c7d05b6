// The cut lines of all the regions of a scene, drawn on screen as one layer a view: a picture of the view's size that
// holds every cut line item's drawing and is painted in one piece, once a frame. The items all lie at one stacking
// value, over every picture, so the layer paints what they would paint one by one. Drawn item by item, a frame
// blended the item's whole picture, mostly transparent, for each of hundreds of items; the layer blends the view once,
// and a frame in which some items changed draws only their old and new places again. An item that stands still while
// another moves over it is drawn there from its lines at once, and kept as a picture of its own, made on a worker
// thread, for the frames after; one that moves from frame to frame is drawn over the layer, which then stays as it is.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QGraphicsScene;
class QPaintDevice;
class QPainter;
class QWidget;

namespace ov::app {

class CContourCanvas;
class PictureWorkers;

class ContourLayer {
public:
    explicit ContourLayer(QGraphicsScene& scene) : scene_(scene) {}
    ContourLayer(const ContourLayer&) = delete;
    ContourLayer& operator=(const ContourLayer&) = delete;

    /// The items are drawn in the order they are added, which is the order the scene stacks them in.
    void Add(CContourCanvas& item);
    void Remove(const CContourCanvas& item);

    /// For `item`, painted by `painter` in a frame of a view of the scene onto its viewport `widget`: paints the whole
    /// layer if `item` is the first of the frame's items, nothing if it is not. False where the layer does not serve:
    /// off screen, at another pixel ratio, or turned; the item then draws itself.
    bool Paint(QPainter& painter, const CContourCanvas& item, const QWidget* widget);

    /// The memory that the views' layers hold.
    qint64 Bytes() const;

private:
    /// Where an item was drawn into a layer, and which of its drawings.
    struct Placed {
        QTransform transform;
        std::uint64_t drawing = 0;
        QRect pixels;
    };
    using Placements = std::unordered_map<const CContourCanvas*, Placed>;
    /// A layer being drawn on the worker threads after a zoom step.
    struct Making;
    /// An item's lines alone, at one place in the layer.
    struct Kept {
        Placed placed;
        QImage picture;
    };
    /// Pictures of items being made on a worker thread.
    struct Keeping;
    struct View {
        QImage image;
        /// Scene to device, as the layer was drawn.
        QTransform view;
        Placements placed;
        /// The bounds of what `placed` covers in the layer: nothing is drawn outside them.
        QRect content;
        std::uint64_t frame = 0;
        /// Whether the layer painted the frame `frame`: if not, its items draw themselves.
        bool serves = false;
        std::shared_ptr<Making> making;
        std::unordered_map<const CContourCanvas*, Kept> kept;
        std::vector<std::shared_ptr<Keeping>> keeping;
        /// The items that moved since the frame before, as a drag moves them at each frame: they are left out of
        /// the layer and drawn over it, so that the layer stays as it is until they stand still again.
        std::unordered_set<const CContourCanvas*> lifted;
    };

    /// The items that show on `device` through `view` (scene to device), with where they lie.
    Placements Shown(const QTransform& view, const QRect& device) const;
    /// Draws again, over `dirty`, every item of `shown` that reaches into it: through its kept picture where it has
    /// one there, else straight from its lines. Unless `afresh` (the whole view drawn again), an item that lay in
    /// `before` where it lies now is then kept as a picture, made on a worker thread.
    void Redraw(View& layer, const Placements& before, const Placements& shown, const QRegion& dirty, bool afresh,
                PictureWorkers* workers);
    /// Brings the layer up to date for a frame through `view` onto `pixels` and paints it; false where it cannot.
    bool Serve(View& layer, QPainter& painter, const CContourCanvas& item, const QTransform& view, const QRect& pixels);
    /// While the layer for a new scale is being made: the last one, stretched to `view`, and the items that moved,
    /// changed, came or went since the new one was asked for, straight from their lines where they lie now. In the
    /// frame that asks for it (`asking`), none has.
    void PaintStretched(View& layer, QPainter& painter, const QTransform& view, const QRect& pixels, bool asking);
    /// Starts drawing the layer for `view` on the worker threads.
    void StartMaking(View& layer, const QTransform& view, const QRect& device, PictureWorkers& workers);
    /// Takes in the items' pictures that the worker threads made, where they still fit.
    static void TakeKept(View& layer);
    /// Gives the memory of `image` back on a worker thread: unmapping a view's worth of pages costs a frame its time.
    static void Release(QImage&& image, PictureWorkers* workers);
    /// The same for a layer being made, which holds a view's worth too.
    static void Release(std::shared_ptr<Making>&& making, PictureWorkers* workers);

    QGraphicsScene& scene_;
    std::vector<CContourCanvas*> items_;
    std::unordered_map<const QPaintDevice*, View> views_;
    /// Holds the connections to the views' going, which go with the layer.
    QObject gone_;
};

} // namespace ov::app
