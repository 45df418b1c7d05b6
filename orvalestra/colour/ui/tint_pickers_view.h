// The narrow strip of the narrow-gamut panel: a gray ramp, white at the top, with up to two handles that set the
// limits between the toning ranges. The handles' values are fractions of the strip's height.
#pragma once

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>

namespace ov::app {

class CTintPickersView;
class ToningProofSource;
struct ProgramContext;

class CRangeHandle : public QGraphicsItem {
public:
    /// The item type of the handles, the first user type plus one.
    static constexpr int kType = UserType + 1;

    explicit CRangeHandle(CTintPickersView& view);

    double Value() const { return value_; }
    void SetValue(double value) { value_ = value; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return kType; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    CTintPickersView& view_;
    QImage normal_;
    QImage engaged_;
    double value_ = 0;
};

class CTintPickersView : public QGraphicsView {
    Q_OBJECT

public:
    static constexpr int kWidth = 35;
    /// The ramp is made at this height whatever the strip's; it is scaled when drawn.
    static constexpr int kRampHeight = 480;
    /// Handles never come closer than this.
    static constexpr double kHandleGap = 17;

    explicit CTintPickersView(QWidget* parent = nullptr);

    /// 99 pixels a range above 96, one range for none; a handle between each two ranges.
    void SetRangesCount(int n);
    /// The picture the strip shows in place of the plain ramp; a null image brings the ramp back.
    void SetTintImage(const QImage& image);
    /// Where the soft proof takes the printer profile, the chains and the monitor (`context`) and the toning
    /// (`source`); either may be null, and both must outlive the view.
    void SetProofSource(const ProgramContext* context, const ToningProofSource* source);
    /// Shows the ramp as the shown picture's print would look. Without a picture or a printer profile the strip keeps
    /// what it shows; a profile or chain that fails brings the plain ramp back.
    void UpdateTintImage();
    const QImage& TintImage() const { return tint_; }

    CRangeHandle* FirstHandle() const { return first_; }
    CRangeHandle* SecondHandle() const { return second_; }
    const QImage& RampImage() const { return ramp_; }

    /// The outline that frames the strip: a capsule whose ends are half the shorter side round.
    static QPainterPath MakeCapsulePath(const QRect& rect);

signals:
    /// A handle moved during a drag; the panel redraws its lines.
    void HandleMoved();
    /// A handle was let go: the ranges changed.
    void HandleReleased();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    friend class CRangeHandle;
    void PlaceHandle(CRangeHandle*& handle, double value);
    void DropHandle(CRangeHandle*& handle);

    CRangeHandle* first_ = nullptr;
    CRangeHandle* second_ = nullptr;
    QImage ramp_;
    QImage tint_;
    const ProgramContext* context_ = nullptr;
    const ToningProofSource* source_ = nullptr;
};

} // namespace ov::app
