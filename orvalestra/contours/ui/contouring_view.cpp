/*
 * Lays contouring over the base class's picture: mouse and key events become pencil strokes, fills
 * and selections, and paintEvent() draws the session's overlay and contours. StartContouring()
 * makes the session; until then the event handlers leave everything to the base class. tool_
 * decides what a press, a move and a release mean, while pressed_, last_point_ and band_ carry a
 * gesture from one event to the next. Drawing goes into the session's overlay and is reported
 * through OverlayDrawn(); selecting, rejecting and reverting work on the shown contour set, after
 * which the view and the buttons are refreshed.
 */
#include "contours/ui/contouring_view.h"

#include "contours/records/contour_colours.h"
#include "contours/records/contour_paths.h"
#include "contours/ui/contouring_controls.h"
#include "contours/ui/save_contour_dialog.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>

namespace ov::app {
namespace {

using Tool = CContouringControls::Tool;

/// The pencil's width, in bitmap pixels.
constexpr int kPenWidth = 5;

// Null stands for a contour that is not drawn, and paintEvent() skips it. The switch has no
// default, so a compiler can warn when a new look is left out.
const QColor* ColourOf(ContourLook look)
{
    switch (look) {
    case ContourLook::Loaded:
        return &ContourColorOrange();
    case ContourLook::Traced:
        return &ContourColorViolet();
    case ContourLook::Selected:
        return &ContourColorRed();
    case ContourLook::SelectedRejected:
        return &ContourColorAzure();
    case ContourLook::Hidden:
        break;
    }
    return nullptr;
}

// Climbs more than one level because a scroll area's content is a child of its viewport, not of
// the area itself. Null where no scroll area holds the view; dragging then scrolls nothing.
QAbstractScrollArea* PaneOf(QWidget* view)
{
    for (QWidget* up = view->parentWidget(); up; up = up->parentWidget())
        if (auto* pane = qobject_cast<QAbstractScrollArea*>(up))
            return pane;
    return nullptr;
}

QCursor MarqueeCursor()
{
    // The picture's cross is centred on 5 of 64 units: the point it shows lies 2.5 pixels in from the corner.
    return QCursor(QIcon(":/contours/marquee.svg").pixmap(32, 32), 2, 2);
}

} // namespace

CContouringHRRegion::CContouringHRRegion(QThreadPool& pool, const HiResDataRecord& picture, const QImage& preview,
                                         QWidget* parent)
    : CCorrectionsHRRegion(pool, picture, preview, parent), pool_(pool)
{
    setObjectName(QStringLiteral("CContouringHRRegion"));
    // Key events come only with the keyboard focus, which this lets the view take by a click or by
    // Tab.
    setFocusPolicy(Qt::StrongFocus);
    reject_action_ = new QAction(tr("Reject Selected Contours"), this);
    revert_action_ = new QAction(tr("Revert Rejected Contours"), this);
    connect(reject_action_, &QAction::triggered, this, &CContouringHRRegion::SetSelectedContoursRejected);
    connect(revert_action_, &QAction::triggered, this, &CContouringHRRegion::RevertRejectedContours);
    SetTool(Tool::kViewDragging);
}

// The session's passes end before the pixels they read go with the window.
CContouringHRRegion::~CContouringHRRegion() = default;

void CContouringHRRegion::StartContouring(ContourPicture picture, const CContourSet& stored,
                                          const SContouringParams& params, TracerCall tracer)
{
    session_ = std::make_unique<ContouringSession>(pool_, std::move(picture), std::move(tracer));
    // Loaded before the connect, so a change signalled meanwhile is not heard here; the two calls
    // at the end do the first refresh instead.
    session_->Load(stored, params);
    connect(session_.get(), &ContouringSession::ContoursChanged, this, [this] {
        UpdateRejectRevertButtons();
        update();
    });
    UpdateRejectRevertButtons();
    update();
}

// Also ends a gesture under way. Otherwise a move with the button still down would go on under the
// new tool, for instance drawing a line from an old last_point_.
void CContouringHRRegion::SetTool(int tool)
{
    tool_ = tool;
    DropBand();
    pressed_ = false;
    switch (tool) {
    case Tool::kSelection:
        setCursor(Qt::ArrowCursor);
        break;
    case Tool::kDrawing:
        setCursor(Qt::CrossCursor);
        break;
    case Tool::kMarqueeFill:
        setCursor(MarqueeCursor());
        break;
    default:
        setCursor(Qt::OpenHandCursor);
        break;
    }
}

void CContouringHRRegion::SetPenColour(const QColor& colour)
{
    pen_colour_ = colour;
}

// Contours lie in the pixels of the pass's bitmap and the drawing in those of the overlay, so
// ToBitmap() and ToOverlay() each map by their own size. Both read session_, so callers check it
// first.
BitmapPoint CContouringHRRegion::ToBitmap(const QPoint& position) const
{
    return MapToContourPixels(position.x(), position.y(), width(), height(), session_->Params());
}

BitmapPoint CContouringHRRegion::ToOverlay(const QPoint& position) const
{
    const QSize overlay = session_->OverlaySize();
    return MapToContourPixels(position.x(), position.y(), width(), height(), overlay.width(), overlay.height());
}

void CContouringHRRegion::mousePressEvent(QMouseEvent* event)
{
    CCorrectionsHRRegion::mousePressEvent(event);
    if (!session_)
        return;
    event->accept();
    // A press of another button sets this to false, which ends a left drag under way.
    pressed_ = event->button() == Qt::LeftButton;
    switch (tool_) {
    case Tool::kDrawing:
        if (pressed_)
            last_point_ = ToOverlay(event->pos());
        break;
    case Tool::kMarqueeFill:
        if (!band_)
            band_ = new QRubberBand(QRubberBand::Rectangle, this);
        band_start_ = event->pos();
        band_->setGeometry(QRect(band_start_, QSize()));
        band_->show();
        break;
    case Tool::kSelection:
        if (pressed_)
            press_pos_ = event->pos();
        break;
    default:
        if (pressed_) {
            // Global coordinates, because scrolling moves the view itself under the pointer and
            // would shift a position measured within it.
            drag_start_ = event->globalPos();
            if (QAbstractScrollArea* pane = PaneOf(this))
                drag_scroll_ = {pane->horizontalScrollBar()->value(), pane->verticalScrollBar()->value()};
            setCursor(Qt::ClosedHandCursor);
        }
        break;
    }
}

void CContouringHRRegion::mouseMoveEvent(QMouseEvent* event)
{
    CCorrectionsHRRegion::mouseMoveEvent(event);
    if (!session_)
        return;
    event->accept();
    const bool left = (event->buttons() & Qt::LeftButton) != 0;
    switch (tool_) {
    case Tool::kDrawing:
        if (left && pressed_)
            DrawTo(event->pos());
        break;
    case Tool::kMarqueeFill:
        if (band_)
            band_->setGeometry(QRect(band_start_, event->pos()).normalized());
        break;
    case Tool::kSelection:
        if (!left || !pressed_)
            break;
        // Up to the platform's drag distance the press stays a click: with 10, a move by 6 and 4
        // pixels opens no band, one by 7 and 4 does. Once open, the band stays even if the pointer
        // comes back.
        if (!band_ && (event->pos() - press_pos_).manhattanLength() > QApplication::startDragDistance()) {
            band_ = new QRubberBand(QRubberBand::Rectangle, this);
            band_->show();
        }
        if (band_)
            band_->setGeometry(QRect(press_pos_, event->pos()).normalized());
        break;
    default:
        if (left && pressed_)
            if (QAbstractScrollArea* pane = PaneOf(this)) {
                // Counted from the press and not from the last move, so no error adds up. Pressed
                // at x 500 with the bar at 200, a pointer at 470 gives 200 - (-30) = 230, and the
                // picture follows it to the left.
                const QPoint moved = event->globalPos() - drag_start_;
                pane->horizontalScrollBar()->setValue(drag_scroll_.x() - moved.x());
                pane->verticalScrollBar()->setValue(drag_scroll_.y() - moved.y());
            }
        break;
    }
}

void CContouringHRRegion::mouseReleaseEvent(QMouseEvent* event)
{
    CCorrectionsHRRegion::mouseReleaseEvent(event);
    if (!session_)
        return;
    event->accept();
    const bool left = event->button() == Qt::LeftButton;
    // Kept before pressed_ is cleared, as the cases below ask whether this release ends a left
    // press made here.
    const bool was_pressed = pressed_;
    if (left)
        pressed_ = false;
    switch (tool_) {
    case Tool::kDrawing:
        // A click without a move gets to DrawTo() this way, with both ends of the line at one
        // point.
        if (left && was_pressed)
            DrawTo(event->pos());
        break;
    case Tool::kMarqueeFill:
        if (band_)
            FillBand();
        break;
    case Tool::kSelection:
        if (!left || !was_pressed)
            break;
        if (band_) {
            SelectBand();
        } else {
            const bool toggle = (event->modifiers() & Qt::ControlModifier) != 0;
            SelectAtPoint(session_->Sets().Shown(), ToBitmap(event->pos()), session_->Params().ContourHeight, toggle);
        }
        update();
        UpdateRejectRevertButtons();
        break;
    default:
        if (left)
            setCursor(Qt::OpenHandCursor);
        break;
    }
}

void CContouringHRRegion::DrawTo(const QPoint& position)
{
    QImage& overlay = session_->Overlay();
    if (overlay.isNull())
        return;
    const BitmapPoint to = ToOverlay(position);
    {
        // The inner block ends the painter before OverlayDrawn() is called, so the image is
        // finished by the time the session hears of it.
        QPainter painter(&overlay);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The width counts in overlay pixels: where the overlay is twice as wide as the view, the
        // stroke shows 2.5 pixels wide.
        painter.setPen(QPen(pen_colour_, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPoint(last_point_.x, last_point_.y), QPoint(to.x, to.y));
    }
    last_point_ = to;
    session_->OverlayDrawn();
    update();
}

void CContouringHRRegion::FillBand()
{
    // Read first, since DropBand() deletes the band. SelectBand() keeps the same order.
    const QRect rect = band_->geometry();
    DropBand();
    QImage& overlay = session_->Overlay();
    if (overlay.isNull())
        return;
    const BitmapPoint corner = ToOverlay(rect.topLeft());
    const BitmapPoint size = ToOverlay(QPoint(rect.width(), rect.height()));
    {
        QPainter painter(&overlay);
        painter.fillRect(QRect(corner.x, corner.y, size.x, size.y), pen_colour_);
    }
    session_->OverlayDrawn();
    update();
}

void CContouringHRRegion::SelectBand()
{
    const QRect rect = band_->geometry();
    DropBand();
    SelectInBand(session_->Sets().Shown(), ToBitmap(rect.topLeft()), ToBitmap(QPoint(rect.width(), rect.height())),
                 session_->Params().ContourHeight);
}

void CContouringHRRegion::DropBand()
{
    if (!band_)
        return;
    band_->hide();
    delete band_;
}

void CContouringHRRegion::keyPressEvent(QKeyEvent* event)
{
    CCorrectionsHRRegion::keyPressEvent(event);
    // The base class has had the key by now, whatever the tool; D and R count only with the
    // selection tool.
    if (!session_ || tool_ != Tool::kSelection)
        return;
    if (event->key() == Qt::Key_D)
        RejectSelected(session_->Sets().Shown());
    else if (event->key() == Qt::Key_R)
        RevertSelected(session_->Sets().Shown());
    update();
    UpdateRejectRevertButtons();
}

void CContouringHRRegion::contextMenuEvent(QContextMenuEvent* event)
{
    if (!session_ || tool_ != Tool::kSelection || session_->Sets().Shown().CountSelected() == 0) {
        CCorrectionsHRRegion::contextMenuEvent(event);
        return;
    }
    const RejectRevert state = RejectRevertState(session_->Sets().Shown());
    // Set at each opening from the set as it is then. The view owns both actions, and a menu does
    // not take over the actions added to it, so they outlive this local one.
    reject_action_->setEnabled(state.reject);
    revert_action_->setEnabled(state.revert);
    QMenu menu;
    menu.addAction(reject_action_);
    menu.addAction(revert_action_);
    menu.exec(event->globalPos());
}

// Unlike the D key, this does not look at the tool in use.
void CContouringHRRegion::SetSelectedContoursRejected()
{
    if (!session_)
        return;
    RejectSelected(session_->Sets().Shown());
    update();
    UpdateRejectRevertButtons();
}

void CContouringHRRegion::RevertRejectedContours()
{
    if (!session_)
        return;
    RevertSelected(session_->Sets().Shown());
    update();
    UpdateRejectRevertButtons();
}

// Both signals go out at each call, even when nothing changed; without a session they carry the
// values of a default RejectRevert.
void CContouringHRRegion::UpdateRejectRevertButtons()
{
    const RejectRevert state = session_ ? RejectRevertState(session_->Sets().Shown()) : RejectRevert{};
    emit EnableRejectButton(state.reject);
    emit EnableRevertButton(state.revert);
}

void CContouringHRRegion::SaveAsPSDWithContours()
{
    // Does nothing until there are both a session and preferences. The dialog gets the session's
    // address, so StartContouring() must not replace the session before exec() returns.
    if (!session_ || !save_.preferences)
        return;
    CSaveContourDlg dialog({.sourcePath = save_.sourcePath, .converter = save_.converter, .session = session_.get()},
                           *save_.preferences, this);
    dialog.exec();
}

void CContouringHRRegion::paintEvent(QPaintEvent* event)
{
    CCorrectionsHRRegion::paintEvent(event);
    if (!session_)
        return;
    const SContouringParams& params = session_->Params();
    // Without a bitmap size there is nothing to scale the contours by; the overlay is not drawn
    // then either.
    if (params.ContourWidth < 1 || params.ContourHeight < 1)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The overlay and the contours are both stretched over the whole view, so they stay in
    // register at each zoom. The contours come last and lie on top of the drawing.
    const QRectF target(0, 0, width(), height());
    // A picture's worth of transparent pixels costs a paint its time: only what was drawn on is drawn.
    if (session_->IsOverlayDrawn() && !session_->Overlay().isNull())
        painter.drawImage(target, session_->Overlay());
    const ContouringSets& sets = session_->Sets();
    if (sets.working.count() == 0)
        return;
    painter.setBrush(Qt::NoBrush);
    for (const CContourEntry& entry : sets.Shown().entries) {
        const QColor* colour = ColourOf(LookOf(entry, params));
        if (!colour)
            continue;
        // The painter has no scaling of its own, so the line stays one unit wide however far the
        // view is enlarged.
        painter.setPen(QPen(*colour, 1));
        painter.drawPath(ContourSegmentsPath(entry, target, params.ContourWidth, params.ContourHeight));
    }
}

} // namespace ov::app
