// The cut lines of all the regions of a scene, drawn on screen as one layer a view: a picture of the view's size that
// holds every cut line item's drawing and is painted in one piece, once a frame. The items all lie at one stacking
// value, over every picture, so the layer paints what they would paint one by one. Drawn item by item, a frame
// blended the item's whole picture, mostly transparent, for each of hundreds of items; the layer blends the view once,
// and a frame in which some items changed draws only their old and new places again.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QGraphicsScene;
class QPaintDevice;
class QPainter;
class QWidget;

namespace ov::app {

class CContourCanvas;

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
    /// A layer being drawn on a worker thread after a zoom step.
    struct Making;
    struct View {
        QImage image;
        /// Scene to device, as the layer was drawn.
        QTransform view;
        Placements placed;
        std::uint64_t frame = 0;
        /// Whether the layer painted the frame `frame`: if not, its items draw themselves.
        bool serves = false;
        std::shared_ptr<Making> making;
    };

    /// The items that show on `device` through `view` (scene to device), with where they lie.
    Placements Shown(const QTransform& view, const QRect& device) const;
    /// Draws again, over `dirty`, every item of `shown` that reaches into it, through the items' own pictures when
    /// `through_pictures` (a few places drawn again at each frame), else straight from their lines (the whole view).
    void Redraw(View& layer, const Placements& shown, const QRegion& dirty, bool through_pictures);
    /// Brings the layer up to date for a frame through `view` onto `pixels` and paints it; false where it cannot.
    bool Serve(View& layer, QPainter& painter, const CContourCanvas& item, const QTransform& view, const QRect& pixels);
    /// Starts drawing the layer for `view` on the worker threads.
    void StartMaking(View& layer, const QTransform& view, const QRect& device, const CContourCanvas& item);

    QGraphicsScene& scene_;
    std::vector<CContourCanvas*> items_;
    std::unordered_map<const QPaintDevice*, View> views_;
    /// Holds the connections to the views' going, which go with the layer.
    QObject gone_;
};

} // namespace ov::app
