// One printer page on the layout canvas: a sheet, or a page-sized piece of a roll. It paints the paper, the band
// that does not print, the placement origin, the placeholder cells and the grid; offers the page's context menu;
// and hands files and PDF pages dropped on it to the canvas's opener.
#pragma once

#include "layout/model/page/page_rects.h"

#include <QGraphicsObject>
#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

class QAction;
class QMimeData;
class QWidget;

namespace ov::app {

struct SAppPreferences;
class Cv10Page;

/// The margins' hatch of a scene's pages as one view shows them, kept between frames: a frame in which a page stays
/// put copies its part of the view instead of stroking every line. The part is drawn with the clip, transformation
/// and strokes that a frame would draw it with, over the view's background, in a picture of the view's size, of
/// which only the page's part is kept. Together the parts kept hold no more pixels than twice the view; the picture
/// they are drawn in stays for the next.
class PageHatches {
public:
    /// Draws the hatch of `page` over `item`, `painter` painting onto `viewport` with `clip` (device pixels) as its
    /// only clip, over `background`: through the kept part once a frame showed the page at the same place, scale and
    /// clip before, straight otherwise.
    void Paint(const Cv10Page& page, QPainter& painter, const QRectF& item, const QWidget& viewport, const QRect& clip,
               QRgb background);
    /// The pages whose part is kept as a picture now.
    std::size_t KeptParts() const
    {
        return static_cast<std::size_t>(std::count_if(pages_.begin(), pages_.end(),
                                                      [](const auto& page) { return !page.second.picture.isNull(); }));
    }

private:
    /// A page whose part holds fewer than one in so many of the view's pixels keeps it on the heap.
    static constexpr qint64 kKeptShare = 4;
    /// A page's part and what it was drawn for. A page that went leaves a part that the others soon push out.
    struct Kept {
        QTransform transform;
        QRectF item;
        QRect clip;
        /// The part of the view that the picture holds; none until a second frame with the same page makes it.
        QRect area;
        QImage picture;
        std::uint64_t used = 0;
    };
    const QWidget* viewport_ = nullptr;
    QSize size_;
    QRgb background_ = 0;
    std::uint64_t clock_ = 0;
    std::unordered_map<const Cv10Page*, Kept> pages_;
    /// The picture of the view's size that the parts are drawn in.
    QImage drawn_;
};

/// What a page asks of the scene that holds it.
class PageHost {
public:
    virtual ~PageHost() = default;

    virtual const SAppPreferences& Preferences() const = 0;
    /// Bit 1: the text tool is on.
    virtual int ToolFlags() const = 0;
    virtual PageRectContext RectContext() const = 0;
    /// The origin marker's offset from the paper's corner, in scene units, as the preferences give it.
    virtual QPointF PlacementOrigin() const = 0;

    enum class Clipboard { Empty, Regions, Template };
    virtual Clipboard ClipboardContents() const = 0;
    virtual void Paste(int page_index) = 0;
    virtual void Shuffle(Cv10Page& page) = 0;
    /// The menu's items whose dialog or editor exists: the others are shown disabled.
    enum class PageTool { Shuffle, AddText, AddBoundary };
    virtual bool Offers(PageTool tool) const = 0;
    /// Opens the text editor for a new text at `scene_point`.
    virtual void AddText(QPointF scene_point) = 0;
    /// Opens the boundary dialog for a new boundary whose top-left corner is `scene_point`.
    virtual void AddBoundary(QPointF scene_point) = 0;
    /// The click point that the text tool and the page menu leave for the scene.
    virtual void SetClickPoint(QPointF scene_point) = 0;
    /// Opens what was dropped on the page with index `page_index`; false when nothing in it can be opened.
    virtual bool OpenDropped(const QMimeData& data, int page_index) = 0;
    /// Where the pages keep their hatch between frames; none draws it afresh at every frame.
    virtual PageHatches* Hatches() { return nullptr; }
};

class Cv10Page : public QGraphicsObject {
    Q_OBJECT

public:
    static constexpr int kType = QGraphicsItem::UserType + 1;
    static constexpr int kTextTool = 1;

    explicit Cv10Page(PageHost& host);

    /// Scene units, stored in this order.
    void SetGeometry(double width, double height, double left, double right, double top, double bottom);
    /// The page's rectangles as they stand now.
    PageItemGeometry Geometry() const;
    QRectF SceneRect() const { return boundingRect().translated(pos()); }
    QRectF MarginsRect() const;
    QRectF PrintableRect() const;
    bool IsInMarginArea(const QRectF& rect) const;

    int PageIndex() const { return pageIndex_; }
    int Column() const { return column_; }
    int Row() const { return row_; }
    void SetPlace(int page_index, int column, int row);
    void UpdateToolTip();
    void SetHighlighted(bool on);
    bool IsHighlighted() const { return takenMark_; }
    bool IsDragOver() const { return dragOver_; }
    void SetTextCursor();
    void SetCursorShape();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return kType; }

    /// The formats a page accepts from a drag.
    static bool IsAcceptedDrag(const QMimeData& data);

public slots:
    void OnAddText();
    void OnAddBoundaryArea();
    void OnPaste();
    void OnShuffle();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void PaintOriginMarker(QPainter& painter) const;
    void PaintPlaceholderCells(QPainter& painter) const;
    void PaintGrid(QPainter& painter) const;
    /// The margins' hatch over the view's background, as drawn straight: the clip, transformation and strokes are
    /// the same, so a frame in which the page stays put copies the kept drawing instead of stroking every line.
    /// The first frame on screen at a new scale (a zoom step) draws it in thin unsmoothed lines and asks for another
    /// frame, which strokes it in full.
    void PaintHatch(QPainter& painter, const QRectF& item) const;
    QPointF OriginInItem() const;

    PageHost& host_;
    QAction* pasteAction_ = nullptr;
    QAction* shuffleAction_ = nullptr;
    QList<QAction*> newItemActions_;
    double width_ = 200;
    double height_ = 300;
    double marginLeft_ = 0;
    double marginRight_ = 0;
    double marginTop_ = 0;
    double marginBottom_ = 0;
    int pageIndex_ = 0;
    int column_ = 0;
    int row_ = 0;
    bool dragOver_ = false;
    bool takenMark_ = false;
    /// The scale at which the page was last painted on screen, and whether a frame with the full hatch is asked for.
    mutable const QWidget* hatchViewport_ = nullptr;
    mutable double hatchScaleX_ = 0;
    mutable double hatchScaleY_ = 0;
    mutable bool hatchRedraw_ = false;
    QPointF clickPoint_;
};

} // namespace ov::app
