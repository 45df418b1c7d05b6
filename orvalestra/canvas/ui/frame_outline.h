// A frame of a page template as the templates editor draws it: the frame, its background and its border picture,
// movable with the mouse within what the editor allows. Lengths that it reads and takes are template inches; it
// stands at the editor's scale.
#pragma once

#include "canvas/ui/frame_background_target.h"
#include "layout/model/drawing/svg_drawing.h"
#include "layout/records/region/background_settings.h"

#include <QGraphicsObject>
#include <QImage>
#include <QTimer>

namespace ov::app {

class FrameOutlineHost;
struct STemplateFrame;

class CFrameOutline : public QGraphicsObject, public FrameBackgroundTarget {
    Q_OBJECT
public:
    /// Stands where the frame is, and becomes the current outline.
    CFrameOutline(FrameOutlineHost& host, STemplateFrame& frame, QGraphicsItem* parent = nullptr);
    ~CFrameOutline() override;

    STemplateFrame& Frame() const { return frame_; }

    /// The frame proper.
    double FrameX() const;
    double FrameY() const;
    double FrameWidth() const;
    double FrameHeight() const;
    /// The frame with its background extents.
    double PosX() const;
    double PosY() const;
    double OutlineWidth() const;
    double OutlineHeight() const;

    /// The frame proper's corner.
    void SetPosition(double x, double y);
    void SetSize(double width, double height);
    /// Stands anew from the record, as after a change of the editor's scale.
    void UpdateFromFrame();
    // FrameBackgroundTarget
    QSizeF FrameSize() const override { return {FrameWidth(), FrameHeight()}; }
    Extents FrameExtents() const override;
    /// The frame proper stays where it is.
    void SetBackgroundExtents(double left, double top, double right, double bottom) override;
    /// The background dialog's choice; the extents come through `SetBackgroundExtents` first.
    void SetBackground(const CBackgroundSettings& settings) override;
    void ClearBackground();
    /// A null image takes the border away.
    void SetBorderImage(const QImage& image, const QString& path);
    const QImage& BorderImage() const { return border_; }
    void SetCurrent(bool current);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    /// Takes the border picture once the cache has it, else asks for it again and waits once more.
    void CheckForBorder();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void StartBorderLoad();

    FrameOutlineHost& host_;
    STemplateFrame& frame_;
    /// Editor coordinates: the frame with its extents, and the frame proper.
    QRectF outline_;
    QRectF frameRect_;
    CBackgroundSettings background_;
    SvgDrawing drawing_;
    QImage border_;
    QTimer borderRetry_;
};

} // namespace ov::app
