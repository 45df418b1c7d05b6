// A guide line across the whole layout, vertical or horizontal, that regions snap to. The user pulls guides out of
// the rulers and takes one away by dragging it along its own length onto a ruler; the scene also makes temporary
// ("smart") guides at other regions' edges while a region moves, which show only once a region snaps to them.
#pragma once

#include "layout/model/guide/guide_removal.h"

#include <QGraphicsObject>
#include <QPointer>

#include <cstdint>

namespace ov::app {

class Cv10Guide;

/// What a guide asks of the scene that holds it.
class GuideHost {
public:
    virtual ~GuideHost() = default;
    virtual GuideRemoval& Removal() = 0;
    /// Shows the guide's position in the properties palette.
    virtual void ShowGuide(Cv10Guide& guide) = 0;
};

class Cv10Guide : public QGraphicsObject {
    Q_OBJECT

public:
    static constexpr int kType = QGraphicsItem::UserType + 9;
    /// The band's width: 0.24 inch on every screen.
    static constexpr int Thickness = 240;
    /// From the band's edge to the guide line.
    static constexpr int HalfThickness = Thickness >> 1;

    Cv10Guide(GuideHost& host, bool vertical);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return kType; }

    bool IsVertical() const { return vertical_; }
    /// The line's scene coordinate: x of a vertical guide, y of a horizontal one.
    double Line() const { return (vertical_ ? x() : y()) + HalfThickness; }
    /// Puts the line at a scene coordinate.
    void SetLine(double coordinate);

    bool IsSnapped() const { return snapped_; }
    /// Repaints only when the highlight flips; a smart guide shows only while snapped.
    void SetSnapped(bool snapped);
    bool IsSmart() const { return smart_; }
    void SetSmart(bool smart);
    /// For a vertical guide 0x1 left edge, 0x2 centre, 0x4 right edge; for a horizontal one 0x8 top, 0x10 centre,
    /// 0x20 bottom.
    std::uint32_t SnapEdges() const { return snapEdges_; }
    void SetSnapEdges(std::uint32_t edges) { snapEdges_ = edges; }
    /// Of a smart guide along a page's margins: 1 left or top edge, 2 centre, 3 right or bottom edge; else 0.
    int MarginLine() const { return marginLine_; }
    void SetMarginLine(int line) { marginLine_ = line; }
    bool IsRemoved() const { return removed_; }
    /// The scene took the guide out after a drop on a ruler; it deletes itself once its drag returns.
    void SetRemoved() { removed_ = true; }

    /// Names this guide to the running program.
    std::uint64_t Id() const { return reinterpret_cast<std::uintptr_t>(this); }
    /// The 8 bytes of `Id` that a removal drag carries to the ruler.
    QByteArray Identity() const { return EncodeGuideIdentity(Id()); }
    /// The guide among `candidates` that a removal drag's data names; none when it names none of them.
    template <typename Range>
    static Cv10Guide* FromIdentity(const QByteArray& data, const Range& candidates)
    {
        for (Cv10Guide* guide : candidates)
            if (guide && guide->Identity() == data)
                return guide;
        return nullptr;
    }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void OnSceneRectChanged();
    void StartRemovalDrag(QWidget* source);

    GuideHost& host_;
    bool vertical_ = false;
    bool snapped_ = false;
    bool smart_ = false;
    std::uint32_t snapEdges_ = 0;
    QPointF pressPoint_;
    int marginLine_ = 0;
    bool removed_ = false;
    QMetaObject::Connection sceneRectConnection_;
    QSizeF sceneExtent_;
};

} // namespace ov::app
