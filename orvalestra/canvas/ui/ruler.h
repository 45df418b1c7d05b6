// The rulers beside the layout view: a scale in the display unit for each page of the first row or column, the
// pages' margins shaded, the pointer's place marked. New guides are dragged out of them, and a guide dragged back
// onto one is taken away.
#pragma once

#include "canvas/core/ruler_scale.h"

#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QGlyphRun>
#include <QList>
#include <QPoint>

#include <functional>
#include <unordered_map>

namespace ov::app {

class CRuler : public QFrame {
    Q_OBJECT

public:
    static constexpr int kThickness = 28;

    CRuler(QWidget* parent, bool vertical);

    bool IsVertical() const { return vertical_; }
    /// `pixels` per display unit at the current zoom.
    void SetScale(double pixels);
    const RulerScale& Scale() const { return scale_; }
    /// The pages' edges and margins along the ruler, in view pixels.
    void SetGeometry(const RulerGeometry& geometry, int page_count);
    const RulerGeometry& Geometry() const { return geometry_; }
    int PageCount() const { return pageCount_; }
    /// The pointer's view coordinate along the ruler; -1 for none.
    void SetMarker(int marker);
    int Marker() const { return marker_; }
    /// The font's line height, which decides which minor ticks show.
    double LineHeight() const { return metrics_.height(); }
    /// Takes a guide out of the scene by the identity that its removal drag carries.
    void SetGuideRemover(std::function<void(const QByteArray&)> remover) { remover_ = std::move(remover); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// A label's glyphs, shaped once: a zoom step paints the rulers' labels anew, mostly the same numbers again.
    struct Label {
        QList<QGlyphRun> glyphs;
        double advance = 0;
    };
    const Label& LabelOf(int value);
    void PaintPage(QPainter& painter, int page);

    bool vertical_;
    int pageCount_ = 1;
    RulerGeometry geometry_;
    RulerScale scale_;
    int marker_ = -1;
    QPoint pressPoint_;
    QFont font_;
    QFontMetricsF metrics_;
    std::unordered_map<int, Label> labels_;
    std::function<void(const QByteArray&)> remover_;
};

} // namespace ov::app
