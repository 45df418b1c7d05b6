/*
 * Builds the tool bar, whose buttons pass their work on to the scene's commands, tools and
 * selection, or to the zoom callback. Its last button aligns regions by one press, drag and
 * release: the press opens a grid of alignment modes over the window, moves feed it the pointer,
 * and the release reads the cell beneath and emits its code. The grid takes no mouse input itself,
 * so CAlignToolButton must drive it, and open_ tells whether a drag is under way. The same cell
 * code picks the symbol drawn and the alignment sent.
 */
#include "canvas/ui/main_toolbar.h"

#include "canvas/ui/canvas_pictures.h"
#include "canvas/ui/canvas_selection.h"
#include "canvas/ui/canvas_tools.h"
#include "canvas/ui/region_commands.h"
#include "canvas/ui/regions_scene.h"
#include "shell/model/shell_host.h"
#include "shell/records/painting_helpers.h"
#include "shell/records/screen_info.h"
#include "shell/records/warning_kinds.h"

#include <QAction>
#include <QDebug>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ov::app {

namespace {

constexpr double kArrowHead = 5;

/// The mode's reference line and the arrows that point at it, in the cell's inner square.
void DrawAlignmentSymbol(QPainter& p, std::uint32_t code, const QRectF& r)
{
    const QColor colour(128, 0, 0);
    p.setPen(QPen(colour, 2));
    p.setBrush(colour);
    // Codes 0 to 2 draw a horizontal line near the top, in the middle or near the bottom; 3 to 5
    // draw a vertical one near the left, in the middle or near the right. Code 5 gives rows false
    // and kind 2, so the line lies 4 inside the right edge. This fits a grid of three columns.
    const bool rows = code < 3;
    const std::uint32_t kind = code % 3;
    // Along the arrows' direction: where the square starts and ends, and where the line lies.
    const double start = rows ? r.top() : r.left();
    const double end = rows ? r.bottom() : r.right();
    const double line = kind == 0 ? start + 4 : kind == 2 ? end - 4 : (start + end) / 2;
    const double across_start = rows ? r.left() : r.top();
    const double across_end = rows ? r.right() : r.bottom();
    // Swaps the axes, so that one set of drawing steps serves both directions.
    const auto at = [rows](double along, double across) {
        return rows ? QPointF(across, along) : QPointF(along, across);
    };
    p.drawLine(at(line, across_start + 4), at(line, across_end - 4));
    for (const double fraction : {0.3, 0.7}) {
        const double across = across_start + fraction * (across_end - across_start);
        if (kind == 0)
            DrawArrow(p, at(end - 4, across), at(line + 5, across), kArrowHead, false);
        else if (kind == 2)
            DrawArrow(p, at(start + 4, across), at(line - 5, across), kArrowHead, false);
        else {
            // A middle line gets arrows from both sides, where an edge line gets them from the
            // open side only.
            DrawArrow(p, at(start + 2, across), at(line - 1, across), kArrowHead, false);
            DrawArrow(p, at(end - 2, across), at(line + 1, across), kArrowHead, false);
        }
    }
}

} // namespace

// 96 dpi counts as 1, so 144 dpi gives 1.5.
float WindowsDisplayScale(const CScreenInfo& screens)
{
    return static_cast<float>(screens.LogicalDpi()) / 96.0f;
}

CTransparentAlignmentModes::CTransparentAlignmentModes(QWidget* parent, std::uint8_t columns, std::uint8_t rows)
    : QWidget(parent), columns_(columns), rows_(rows)
{
    // Mouse events pass through the grid, which learns the position through SetPointer alone.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CTransparentAlignmentModes::SetPointer(QPointF pointer)
{
    pointer_ = pointer;
    // The cell follows the pointer at once, so that a release before the next paint sends what is under it.
    selected_ = kNoAlignment;
    // Cells are numbered row by row: with three columns, row 1 and column 1 give 4. QRectF counts
    // its edges as inside and the loop runs on, so a point on a shared edge goes to the later
    // cell. Outside the grid the result stays kNoAlignment.
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column)
            if (QRectF(column * kCellSize, row * kCellSize, kCellSize, kCellSize).contains(pointer_))
                selected_ = static_cast<std::uint32_t>(row * columns_ + column);
    update();
}

void CTransparentAlignmentModes::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(127, 127, 127, 127));
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column) {
            // Must match the numbering in SetPointer, or the lit cell would differ from the one
            // sent.
            const auto code = static_cast<std::uint32_t>(row * columns_ + column);
            // The inset is for drawing only; the gaps between the frames still belong to their
            // cells when the pointer is tested.
            const QRectF cell =
                QRectF(column * kCellSize, row * kCellSize, kCellSize, kCellSize).adjusted(4, 4, -4, -4);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell);
            const QRectF inner = cell.adjusted(0.5, 0.5, -0.5, -0.5);
            p.fillRect(inner, code == selected_ ? Qt::white : Qt::lightGray);
            DrawAlignmentSymbol(p, code, inner);
        }
}

// The selected callback is asked at each press, so the count is current. The window is both the
// parent of the grid and the frame in which positions are measured.
CAlignToolButton::CAlignToolButton(QWidget* window, std::function<int()> selected, QWidget* parent)
    : QFrame(parent), window_(window), selected_(std::move(selected))
{
    setMinimumSize(24, 24);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setLineWidth(1);
    setMidLineWidth(1);
    Restore();
    setToolTip(tr("Click and drag to align selected images."));
}

void CAlignToolButton::Restore()
{
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    update();
}

void CAlignToolButton::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const int w = width(), h = height();
    const double s = std::min(w, h);
    // The icon is scaled by the shorter side and centred across a wide button: at 40 x 24, s is 24
    // and x0 is 8.
    const double x0 = w > h ? (w - h) / 2.0 : 0;
    const auto sheet = [&](double x, double y, double width, double height) {
        // Truncating puts the outline on whole pixels: a left edge at 10.4 is drawn at 10.
        const QRectF outline(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                             static_cast<int>(height));
        p.fillRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), Qt::white);
        p.drawRect(outline);
        return outline;
    };
    sheet(x0 + 0.4 * s, 0.3 * h, 0.65 * s, 0.65 * h);
    const QRectF front = sheet(x0 + 0.1 * s, 0.1 * h, 0.6 * s, 0.6 * h);
    p.setBrush(Qt::black);
    DrawArrow(p, front.center(), QPointF(x0 + 1.05 * s, front.center().y()), kArrowHead, false);
}

void CAlignToolButton::mousePressEvent(QMouseEvent* event)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    // Paints at once, so that the sunken frame shows before the warning or the grid comes up.
    repaint();
    // Alignment needs the first selected region as reference and at least one more to move.
    // Returning here leaves open_ false, so the move and release that follow do nothing to the
    // grid.
    if (selected_() < 2) {
        QMessageBox::warning(window_, tr("Warning"),
                             tr("Select more than one region, then choose an alignment option to align them to the "
                                "first one selected."),
                             QMessageBox::Ok);
        Restore();
        return;
    }
    // The grid's top left corner is placed at this point, in window coordinates, so subtracting it
    // from a later position gives the position inside the grid.
    pressedAt_ = window_->mapFromGlobal(event->globalPos());
    // Made at the first press and reused after that; as a child of the window it is deleted with
    // it.
    if (!modes_)
        modes_ = new CTransparentAlignmentModes(window_, 3, 2);
    // A point outside the grid clears the cell left from the previous use.
    modes_->SetPointer(QPointF(-1, -1));
    modes_->show();
    modes_->raise();
    modes_->setGeometry(QRect(pressedAt_.toPoint(), QSize(modes_->Columns() * CTransparentAlignmentModes::kCellSize,
                                                          modes_->Rows() * CTransparentAlignmentModes::kCellSize)));
    open_ = true;
}

void CAlignToolButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!open_)
        return;
    // Qt keeps sending moves to the pressed button even when the pointer has left it, so the
    // position goes through global coordinates.
    modes_->SetPointer(QPointF(window_->mapFromGlobal(event->globalPos())) - pressedAt_);
}

void CAlignToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    Restore();
    if (!open_)
        return;
    open_ = false;
    // The release may come at a point no move reported, so the cell is worked out once more before
    // it is read.
    modes_->SetPointer(QPointF(window_->mapFromGlobal(event->globalPos())) - pressedAt_);
    const std::uint32_t code = modes_->SelectedAlignment();
    // Hidden before the signal, so the grid is gone while the receivers run.
    modes_->hide();
    if (code != CTransparentAlignmentModes::kNoAlignment)
        emit SignalAlignmentSelected(code);
}

CMainToolbar::CMainToolbar(QWidget* window, Cv10RegionsScene& scene, std::function<void(bool)> zoom)
    : QToolBar(tr("Tools"), window), scene_(scene), zoom_(std::move(zoom))
{
    InitCanvasPictures();
    // QMainWindow recognises a tool bar by its object name when it saves and restores its state.
    setObjectName(QStringLiteral("OVMainToolbar"));
    const CScreenInfo& screens = scene_.Context().screens;
    const int dpi = screens.LogicalDpi();
    qDebug() << "Logical DPI is" << dpi << ", scale is" << dpi / 96.0 << ", Windows scale"
             << WindowsDisplayScale(screens);
    qDebug() << "Icon size for toolbar" << iconSize();

    struct Entry {
        QString text;
        const char* picture;
        void (CMainToolbar::*slot)();
    };
    // The order here is the order of the buttons, and "Add Text" must stay last, as the text tool
    // is taken from the end of the action list. That also has to happen before addWidget, which
    // appends an action of its own.
    const Entry entries[] = {
        {tr("Zoom In"), "ZoomIn_50_inv", &CMainToolbar::OnZoomIn},
        {tr("Zoom Out"), "ZoomOut_50_inv", &CMainToolbar::OnZoomOut},
        {tr("Rotate Counter-Clockwise"), "RotateLeft_50_inv", &CMainToolbar::OnRotateCCW},
        {tr("Rotate Clockwise"), "RotateRight_50_inv", &CMainToolbar::OnRotateCW},
        // Flip Horizontally turns the picture over its horizontal axis: its rows go in reverse order.
        {tr("Flip Horizontally"), "FlipH_50_inv", &CMainToolbar::OnFlipV},
        {tr("Flip Vertically"), "FlipV_50_inv", &CMainToolbar::OnFlipH},
        {tr("Fit to Margins"), "FitMargins_50_inv", &CMainToolbar::OnFill},
        {tr("Fit Page"), "FitPage_50_inv", &CMainToolbar::OnFit},
        {tr("Center on Page"), "Center_50_inv", &CMainToolbar::OnCenter},
        {tr("Restore Original Size"), "OriginalSize_50_inv", &CMainToolbar::OnRestoreSize},
        {tr("Delete Region"), "Scissors_50_inv", &CMainToolbar::OnDeleteRegion},
        {tr("Delete All Regions"), "ScissorsRed_50_inv", &CMainToolbar::OnDeleteAllRegions},
        {tr("Add Text"), "AddText_50_inv", &CMainToolbar::OnTextTool},
    };
    for (const Entry& entry : entries) {
        QAction* action = addAction(
            QIcon(QStringLiteral(":/new/prefix1/Resources/%1.svg").arg(QLatin1String(entry.picture))), entry.text);
        action->setToolTip(entry.text);
        connect(action, &QAction::triggered, this, entry.slot);
    }
    // The last is the text tool, on until it is pressed again.
    textTool_ = actions().constLast();
    textTool_->setCheckable(true);

    align_ = new CAlignToolButton(
        window, [this] { return scene_.SelectedRegionCount(); }, this);
    connect(align_, &CAlignToolButton::SignalAlignmentSelected, this,
            [this](uint align) { scene_.Selection().SlotAlignmentSelected(align); });
    addWidget(align_);
}

void CMainToolbar::OnZoomIn()
{
    zoom_(true);
}

void CMainToolbar::OnZoomOut()
{
    zoom_(false);
}

void CMainToolbar::OnRotateCW()
{
    scene_.Commands().RotateCurrentRegion(false);
}

void CMainToolbar::OnRotateCCW()
{
    scene_.Commands().RotateCurrentRegion(true);
}

// Serves the "Flip Vertically" button, while "Flip Horizontally" runs OnFlipV. Pairing the entries
// by slot name would swap what the two buttons do.
void CMainToolbar::OnFlipH()
{
    scene_.Commands().MirrorCurrentRegion(true);
}

void CMainToolbar::OnFlipV()
{
    scene_.Commands().MirrorCurrentRegion(false);
}

void CMainToolbar::OnFill()
{
    scene_.Commands().FitCurrentRegionToMargins();
}

void CMainToolbar::OnFit()
{
    scene_.Commands().FitCurrentRegion();
}

void CMainToolbar::OnCenter()
{
    scene_.Commands().CenterCurrentRegion();
}

void CMainToolbar::OnRestoreSize()
{
    scene_.Commands().RestoreOriginalSize();
}

void CMainToolbar::OnDeleteRegion()
{
    // Without an active region there is nothing to delete, so no question is asked.
    if (!scene_.ActiveRegion())
        return;
    if (scene_.Shell().Warn(tr("Delete selected image?"), kWarnDeleteRegion))
        scene_.DeleteCurrentRegion(true);
}

void CMainToolbar::OnDeleteAllRegions()
{
    // With no active region the layout's first one is made active, so the command works without a
    // selection. That happens before the question and is not undone if the answer is no. If the
    // layout has no region either, the method ends without asking.
    if (!scene_.ActiveRegion())
        if (Cv10Region* first = scene_.PageLayout().FirstRegion())
            scene_.SetActiveRegion(first);
    if (!scene_.ActiveRegion())
        return;
    if (scene_.Shell().Warn(tr("Delete ALL images on all pages?"), kWarnDeleteAllRegions))
        scene_.DeleteAllRegions();
}

void CMainToolbar::OnTextTool()
{
    // Qt switches a checkable action before it emits triggered, so isChecked() is already the new
    // state: the first press enters text mode and the next leaves it.
    if (textTool_->isChecked())
        scene_.Tools().EnterTextMode();
    else
        scene_.Tools().LeaveTextMode();
}

} // namespace ov::app
