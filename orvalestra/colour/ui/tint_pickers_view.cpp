/*
 * Draws the gray strip and lets the user drag the limits between toning ranges. SetRangesCount
 * sets the strip's height and creates or deletes the handles; a dragged handle keeps itself inside
 * its limits, stores its place as a fraction of the height and emits the view's signals.
 * UpdateTintImage runs the plain ramp through the print proof, and drawBackground shows the
 * result, or the ramp when there is none. The scene owns the handles, and the view's two pointers
 * must be null whenever a handle is gone.
 */
#include "colour/ui/tint_pickers_view.h"

#include "colour/model/icc_entity.h"
#include "colour/model/toning_proof.h"
#include "shell/records/program_context.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

#include <algorithm>

namespace ov::app {

namespace {

constexpr double kHalfWidth = CTintPickersView::kWidth / 2.0;
// Makes a handle 17 high, the same as kHandleGap, so two handles at their closest just touch.
constexpr double kHalfHeight = 8.5;
// Upright, and twice as long as the handle is wide: turned, it is 70 by 17 and is drawn into 35 by
// 17.
constexpr QSize kPictureSize(17, 70);

/// A handle's picture: a vertical bar with rounded ends, lying across the strip once turned.
QImage HandlePicture(bool engaged)
{
    QImage picture(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = QRectF(QPointF(0, 0), QSizeF(kPictureSize)).adjusted(1, 1, -1, -1);
    QLinearGradient shade(bar.topLeft(), bar.topRight());
    shade.setColorAt(0, engaged ? QColor(255, 214, 120) : QColor(250, 250, 250));
    shade.setColorAt(1, engaged ? QColor(214, 140, 20) : QColor(150, 150, 150));
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.setBrush(shade);
    painter.drawRoundedRect(bar, bar.width() / 2, bar.width() / 2);
    // A groove across the middle shows where the limit lies.
    painter.setPen(QPen(engaged ? QColor(90, 50, 0) : QColor(60, 60, 60), 1.5));
    painter.drawLine(QPointF(bar.center().x(), bar.top() + 8), QPointF(bar.center().x(), bar.bottom() - 8));
    painter.end();
    // The quarter turn brings the light left edge to the top and lays the groove level.
    return picture.transformed(QTransform().rotate(90));
}

} // namespace

// Both pictures are made once here, so painting just picks one.
CRangeHandle::CRangeHandle(CTintPickersView& view)
    : view_(view), normal_(HandlePicture(false)), engaged_(HandlePicture(true))
{
    setFlag(ItemIsMovable);
    // The painted handle is cached, so a change of look needs an explicit update(), as the press
    // and release handlers do.
    setCacheMode(DeviceCoordinateCache);
    setZValue(1);
}

// Centred on the origin, so the item's position is the middle of the handle and its y is the limit
// itself.
QRectF CRangeHandle::boundingRect() const
{
    return {-kHalfWidth, -kHalfHeight, CTintPickersView::kWidth, 2 * kHalfHeight};
}

QPainterPath CRangeHandle::shape() const
{
    QPainterPath path;
    // Radii of half the width and half the height make this an ellipse, so a press in a corner of
    // the rectangle misses the handle.
    path.addRoundedRect(boundingRect(), kHalfWidth, kHalfHeight);
    return path;
}

void CRangeHandle::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBackgroundMode(Qt::TransparentMode);
    const bool held = option->state & QStyle::State_Sunken || (scene() && scene()->mouseGrabberItem() == this);
    const QImage& picture = held ? engaged_ : normal_;
    painter->drawImage(boundingRect(), picture, picture.rect());
}

void CRangeHandle::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    update();
    QGraphicsItem::mousePressEvent(event);
}

// Lets Qt move the item freely, then pulls it back to the strip's middle and between its limits.
// In a strip 393 high with the second handle at 259.38, the first stops at 242.38, which is stored
// as about 0.617. The second may go down to the strip's end, and the first up to 0.
void CRangeHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const double height = view_.height();
    double lowest = 0;
    double highest = height;
    if (this == view_.first_) {
        highest = view_.second_ ? view_.second_->y() - CTintPickersView::kHandleGap : view_.scene()->height();
    } else {
        lowest = view_.first_ ? view_.first_->y() + CTintPickersView::kHandleGap : 0;
    }
    QGraphicsItem::mouseMoveEvent(event);
    // std::clamp needs its upper bound not to be below the lower one, which the inner max ensures
    // when the strip leaves no room.
    setPos(kHalfWidth, std::clamp(y(), lowest, std::max(lowest, highest)));
    value_ = height > 0 ? y() / height : 0;
    view_.scene()->invalidate();
    emit view_.HandleMoved();
}

void CRangeHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    update();
    QGraphicsItem::mouseReleaseEvent(event);
    // Sent at every release, including a press that moved nothing.
    emit view_.HandleReleased();
    view_.scene()->invalidate();
}

CTintPickersView::CTintPickersView(QWidget* parent)
    : QGraphicsView(parent), ramp_(kWidth, kRampHeight, QImage::Format_ARGB32)
{
    auto* own = new QGraphicsScene(this);
    own->setItemIndexMethod(QGraphicsScene::NoIndex);
    own->setSceneRect(0, 0, kWidth, 399);
    setScene(own);
    setCacheMode(CacheNone);
    setViewportUpdateMode(FullViewportUpdate);
    setRenderHint(QPainter::Antialiasing);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no brushes, no filled viewport and no frame, the corners outside the capsule can show
    // what lies behind the strip.
    QPalette clear = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        clear.setBrush(static_cast<QPalette::ColorRole>(role), Qt::NoBrush);
    setPalette(clear);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    setFixedWidth(kWidth);

    // A new QImage holds undefined pixels until it is filled.
    ramp_.fill(Qt::transparent);
    {
        QPainter painter(&ramp_);
        QLinearGradient gray(0, 0, 0, kRampHeight);
        gray.setColorAt(0, Qt::white);
        gray.setColorAt(1, Qt::black);
        painter.fillRect(ramp_.rect(), gray);
    }
    // Needs the scene to be set already, since it resizes the scene and adds the handles to it.
    SetRangesCount(3);
}

// The pointer is passed by reference so that the member itself is filled. An existing handle is
// reused and moved; position and value are set together because SetValue alone does not move it.
void CTintPickersView::PlaceHandle(CRangeHandle*& handle, double value)
{
    if (!handle) {
        handle = new CRangeHandle(*this);
        scene()->addItem(handle);
    }
    handle->setPos(kHalfWidth, sceneRect().height() * value);
    handle->SetValue(value);
}

void CTintPickersView::DropHandle(CRangeHandle*& handle)
{
    // Deleting an item also takes it out of its scene, and deleting null does nothing. The member
    // is then cleared because the other handle's drag tests it.
    delete handle;
    handle = nullptr;
}

// Three ranges give 99 * 3 + 96 = 393 pixels, with handles at 129.69 and 259.38; two give 294,
// with one at 147. Handles return to these places at each call, even when the count is unchanged,
// so dragged limits have to be read beforehand.
void CTintPickersView::SetRangesCount(int n)
{
    const int ranges = n == 0 ? 1 : n;
    const int height = 99 * ranges + 96;
    // Has to come before PlaceHandle, which turns fractions into positions using the scene's
    // height.
    scene()->setSceneRect(0, 0, kWidth, height);
    setFixedHeight(height);
    if (ranges <= 1) {
        DropHandle(first_);
        DropHandle(second_);
    } else if (ranges == 2) {
        PlaceHandle(first_, 0.5);
        DropHandle(second_);
    } else {
        PlaceHandle(first_, 0.33);
        PlaceHandle(second_, 0.66);
    }
    scene()->invalidate();
}

void CTintPickersView::SetTintImage(const QImage& image)
{
    tint_ = image;
    scene()->invalidate();
    viewport()->update();
}

// Just stores the two pointers; the strip changes at the next UpdateTintImage.
void CTintPickersView::SetProofSource(const ProgramContext* context, const ToningProofSource* source)
{
    context_ = context;
    source_ = source;
}

void CTintPickersView::UpdateTintImage()
{
    if (!source_ || !context_ || !context_->profiles)
        return;
    const std::optional<JobRegionRecord> record = source_->ShownRecord();
    if (!record)
        return;
    const CICCEntity& catalogue = *context_->profiles;
    const CProfileInfo printer = catalogue.GetPrinterProfile();
    if (!printer.valid)
        return;
    // The proof starts from the plain ramp, not from the tint on show, so repeated updates do not
    // add up.
    const std::optional<QImage> proof =
        ProofToningRamp(ramp_, *record, printer.path, *catalogue.ColourChains(), catalogue.MonitorProfile());
    // A failed proof becomes a null image, which drawBackground takes as a request for the ramp.
    SetTintImage(proof.value_or(QImage()));
}

QPainterPath CTintPickersView::MakeCapsulePath(const QRect& r)
{
    // QRect's right() is left + width - 1. For a strip 35 wide k is 17 and d is 34, so both arcs
    // at the top span 0 to 34 and meet as one half circle.
    const int k = std::min(r.width(), r.height()) / 2;
    const int d = 2 * k;
    QPainterPath path;
    path.moveTo(r.right(), r.top() + k);
    // Qt counts angles anticlockwise from three o'clock, so the outline runs from the right side
    // over the top to the left and back along the bottom.
    path.arcTo(QRectF(r.right() - d, r.top(), d, d), 0, 90);
    path.lineTo(r.left() + k, r.top());
    path.arcTo(QRectF(r.left(), r.top(), d, d), 90, 90);
    path.lineTo(r.left(), r.bottom() - k);
    path.arcTo(QRectF(r.left(), r.bottom() - d, d, d), 180, 90);
    path.lineTo(r.left() + k, r.bottom());
    path.arcTo(QRectF(r.right() - d, r.bottom() - d, d, d), 270, 90);
    path.closeSubpath();
    return path;
}

// Redraws the whole strip and ignores the exposed rectangle. The picture is stretched to the
// scene's size, whatever its own.
void CTintPickersView::drawBackground(QPainter* painter, const QRectF&)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect area = sceneRect().toAlignedRect();
    const QPainterPath capsule = MakeCapsulePath(area);
    painter->setClipPath(capsule);
    painter->drawImage(QRectF(area), tint_.isNull() ? ramp_ : tint_);
    // The clip ends before the outline is drawn, as it would cut off the outer half of the pen.
    painter->setClipping(false);
    painter->strokePath(capsule, QPen(Qt::black, 2));
}

} // namespace ov::app
