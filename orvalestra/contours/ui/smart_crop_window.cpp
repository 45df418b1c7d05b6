/*
 * Shows a region's picture scaled to the screen with a crop frame that can be dragged, resized,
 * drawn anew or, with a border, zoomed. The mouse handlers change only frame_, which is in window
 * pixels; on release ApplyFrame() turns it into fractions and writes them to the region. Sizes
 * from the palette run the other way: SetCropSize() works out the fractions, writes them to the
 * region and derives the frame from them. The aspect ratio is shared by both ways and decides
 * which handles exist, whether a new frame can be drawn and how the crop is written. SetRegion()
 * has to come first, as it loads the pictures, fixes the window's size and opens the palette.
 */
#include "contours/ui/smart_crop_window.h"

#include "layout/model/region/cv10_region.h"
#include "printing/ui/photo_size_menu.h"
#include "qt/window_state.h"
#include "shell/core/units.h"
#include "shell/records/screen_info.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRubberBand>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <optional>

namespace ov::app {
namespace {

constexpr int kOutlineTickMs = 500;
// The phase runs from 0 to 10 inclusive, which is eleven ticks, so one round at 500 ms a tick
// takes 5.5 seconds.
constexpr int kOutlinePhases = 10;
/// A frame this small or smaller is drawn without shading, outline or handles, so that the picture stays visible.
constexpr int kSmallestDrawnFrame = 5;
// In inches. A height no larger than this gives no aspect ratio, which also keeps the division in
// OnKeepAR() away from zero.
constexpr float kSmallestSize = 0.1f;
/// A handle is a square of this many pixels each side of its centre.
constexpr int kHandleReach = 5;
/// The proof modes whose layouts keep each picture's proportions.
constexpr bool locks_aspect(int proof_mode)
{
    return proof_mode == 3 || proof_mode == 6 || proof_mode == 7;
}

CropFrame frame_of(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect rect_of(const CropFrame& frame)
{
    return {frame.x, frame.y, frame.width, frame.height};
}

Qt::CursorShape shape_of(CropCursor cursor)
{
    // The arrow has a meaning beyond its looks: mousePressEvent() takes any other shape as the
    // start of a resize.
    switch (cursor) {
    case CropCursor::SizeFDiag:
        return Qt::SizeFDiagCursor;
    case CropCursor::SizeHor:
        return Qt::SizeHorCursor;
    case CropCursor::SizeBDiag:
        return Qt::SizeBDiagCursor;
    case CropCursor::SizeVer:
        return Qt::SizeVerCursor;
    case CropCursor::SizeAll:
        return Qt::SizeAllCursor;
    case CropCursor::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

/// A border's window on the picture as a frame: offsets and zooms are fractions of the border.
QRect frame_of_placement(const float (&placement)[4], QSize window)
{
    const double w = window.width();
    const double h = window.height();
    const QPoint top_left(static_cast<int>(placement[0] * w), static_cast<int>(placement[1] * h));
    // QRect includes its bottom right point, hence the minus 1. A placement of 0.25, 0.25, 0.5,
    // 0.5 in a window of 400 x 300 runs from (100, 75) to (299, 224), which is 200 x 150 pixels.
    const QPoint bottom_right(static_cast<int>((placement[0] + placement[2]) * w - 1),
                              static_cast<int>((placement[1] + placement[3]) * h - 1));
    return {top_left, bottom_right};
}

// The unit is looked up on each call, so the palette follows a change in the preferences. Without
// a window or a region it is inches.
DisplayUnit units_of(const CSmartCropWnd* window)
{
    const Cv10Region* region = window ? window->Region() : nullptr;
    return region ? region->Host().Preferences().Units() : DisplayUnit::Inches;
}

} // namespace

CSmartCropPalette::CSmartCropPalette(CSmartCropWnd* window)
    : QDialog(window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), window_(window)
{
    setWindowTitle(tr("Crop Palette"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(4);
    grid->setContentsMargins(8, 8, 8, 8);

    sizes_ = new QPushButton(tr("Photo sizes"), this);
    auto* menu = new QMenu(sizes_);
    FillPhotoSizeMenu(*menu);
    sizes_->setMenu(menu);
    width_ = new QLineEdit(this);
    height_ = new QLineEdit(this);
    width_validator_ = new QDoubleValidator(0.1, 100, 3, this);
    height_validator_ = new QDoubleValidator(0.1, 100, 3, this);
    // Wide enough for the largest size in millimetres, and no wider.
    const int digits = fontMetrics().horizontalAdvance(QStringLiteral("0000.000"));
    for (QLineEdit* edit : {width_, height_})
        edit->setFixedWidth(digits + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    width_->setValidator(width_validator_);
    height_->setValidator(height_validator_);
    keep_ = new QCheckBox(tr("Keep size/aspect ratio"), this);
    keep_->setToolTip(tr("Keep size and aspect ratio of crop frame"));
    reset_ = new QPushButton(tr("Reset"), this);
    // A QDialog presses an auto-default button on Enter; without this, Enter in a size field could
    // reset the crop or open the menu.
    for (QPushButton* button : {sizes_, reset_}) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }

    grid->addWidget(sizes_, 0, 0, 1, 3, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Width:"), this), 1, 0, Qt::AlignLeft);
    grid->addWidget(width_, 1, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Height:"), this), 2, 0, Qt::AlignLeft);
    grid->addWidget(height_, 2, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(keep_, 3, 0, 1, 3, Qt::AlignLeft);
    grid->addWidget(reset_, 4, 0, 1, 3, Qt::AlignHCenter);

    // These fire on each change of the text, not only when a field is left, so SetValues() has to
    // block them.
    connect(width_, &QLineEdit::textChanged, this, &CSmartCropPalette::WidthEdited);
    connect(height_, &QLineEdit::textChanged, this, &CSmartCropPalette::HeightEdited);
    connect(menu, &QMenu::triggered, this, &CSmartCropPalette::PhotoSizesTriggered);
    connect(reset_, &QPushButton::clicked, this, &CSmartCropPalette::RestoreOriginalSizeTriggered);
    connect(keep_, &QCheckBox::stateChanged, this, &CSmartCropPalette::OnKeepAR);

    // Fixed at 150 x 150, or as large as its texts and fields need where a language, a font or the scale needs more.
    setFixedSize(grid->sizeHint().expandedTo(QSize(150, 150)));
    if (window) {
        move(window->x() + window->width() + 20, window->y());
        qt::FitOnAvailableScreen(*this);
    }
}

// Takes inches and shows them in the user's unit, rounded to two decimals. Both fields are blocked
// while they change: otherwise the new width would be applied together with the old height before
// the second text is set.
void CSmartCropPalette::SetValues(float width, float height)
{
    const QSignalBlocker block_width(width_);
    const QSignalBlocker block_height(height_);
    const DisplayUnit unit = units_of(window_);
    width_->setText(QStringLiteral("%L1").arg(InchesToUserUnits(static_cast<double>(width), unit), 0, 'f', 2));
    height_->setText(QStringLiteral("%L1").arg(InchesToUserUnits(static_cast<double>(height), unit), 0, 'f', 2));
}

// Reads the fields back in inches with the default locale, matching the localized numbers that
// SetValues() writes, such as "3,46" where the comma is the decimal sign. A text that is no number
// counts as 0.
QSizeF CSmartCropPalette::EditedSize() const
{
    const QLocale locale;
    const DisplayUnit unit = units_of(window_);
    return {UserUnitsToInches(locale.toDouble(width_->text()), unit),
            UserUnitsToInches(locale.toDouble(height_->text()), unit)};
}

void CSmartCropPalette::CheckKeepAspect()
{
    // Blocked so that OnKeepAR() does not work out the ratio again from the rounded texts and
    // replace the one SetCropSize() has taken from the exact size.
    const QSignalBlocker block(keep_);
    keep_->setChecked(true);
}

void CSmartCropPalette::ApplyEditedSize()
{
    // Runs at each keystroke: typing 10 into an empty field applies 1 first and then 10. The other
    // field is read as it stands.
    const QSizeF size = EditedSize();
    if (window_)
        window_->SetCropSize(static_cast<float>(size.width()), static_cast<float>(size.height()));
    CheckKeepAspect();
}

void CSmartCropPalette::WidthEdited()
{
    ApplyEditedSize();
}

void CSmartCropPalette::HeightEdited()
{
    ApplyEditedSize();
}

void CSmartCropPalette::PhotoSizesTriggered(QAction* inAction)
{
    if (!inAction)
        return;
    const auto size = PhotoSizeOf(*inAction);
    if (!size)
        return;
    // The blocker lasts to the end of the method and so covers the tick below; the ratio comes
    // from SetCropSize() alone.
    const QSignalBlocker block(keep_);
    SetValues(size->width, size->height);
    if (window_)
        window_->SetCropSize(size->width, size->height);
    keep_->setChecked(true);
}

void CSmartCropPalette::RestoreOriginalSizeTriggered()
{
    if (!window_ || !window_->Region())
        return;
    // Only the size at opening is restored, not the place of the crop: SetCropSize() has
    // CentredCrop() work out a new one from the size. The region is tested first, because without
    // it the size would be invalid.
    const QSizeF size = window_->SizeAtOpening();
    SetValues(static_cast<float>(size.width()), static_cast<float>(size.height()));
    window_->SetCropSize(static_cast<float>(size.width()), static_cast<float>(size.height()));
    CheckKeepAspect();
}

void CSmartCropPalette::OnKeepAR(int inState)
{
    if (!window_)
        return;
    // Unticking passes 0 in place of a ratio. Ticking takes the ratio from the fields, so 6 by 4
    // gives 1.5; a height too small for that leaves the window's ratio as it was.
    if (inState == Qt::Unchecked) {
        window_->SetAspect(0);
        return;
    }
    const QSizeF size = EditedSize();
    if (size.height() > kSmallestSize)
        window_->SetAspect(static_cast<float>(size.width() / size.height()));
}

CSmartCropWnd::CSmartCropWnd(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Smart Crop"));
    // The window deletes itself when closed, so it must be created with new and not be used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);
    // Moves must arrive with no button pressed too, since hovering is what selects the handle and
    // the cursor for the next press.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    outline_pen_.setDashPattern({5, 5, 5, 5});
    outline_timer_.start(kOutlineTickMs, this);
    move(200, 200);
}

CSmartCropWnd::~CSmartCropWnd()
{
    outline_timer_.stop();
    // After closeEvent() the pointer is null and this does nothing; it matters when the window is
    // destroyed without having been closed.
    delete palette_.data();
}

QSizeF CSmartCropWnd::SizeAtOpening() const
{
    if (!region_)
        return {};
    // The natural size times the scale recorded by SetRegion(), so later changes to the region's
    // scale do not alter it.
    const RegionPlacement& p = region_->State().placement;
    return {scale_x_at_opening_ * p.naturalWidth, scale_y_at_opening_ * p.naturalHeight};
}

void CSmartCropWnd::SetRegion(Cv10Region* region)
{
    // Cuts the former region off, otherwise its destruction would still close the window that now
    // shows another one.
    if (region_)
        disconnect(region_, nullptr, this, nullptr);
    region_ = region;
    if (!region)
        return;
    // The window works on the region; it has nothing to show once the region is gone.
    connect(region, &QObject::destroyed, this, &QWidget::close);

    const RegionState& state = region->State();
    scale_x_at_opening_ = state.placement.scaleX;
    scale_y_at_opening_ = state.placement.scaleY;
    border_mode_ = state.flags.has(RegionFlag::Border);
    region->GetCrop(crop_.left, crop_.top, crop_.width, crop_.height);
    const RegionPictures& pictures = region->Pictures();
    // With a border, the frame marks where the content lies within the border, and the ratio is
    // fixed from the start. Without one, it marks the part of the picture that is kept.
    if (border_mode_) {
        border_ = pictures.border;
        region->GetContentPlacement(placement_[0], placement_[1], placement_[2], placement_[3]);
        aspect_ = static_cast<float>(region->CroppedWidth() / region->CroppedHeight());
    }
    preview_ = pictures.preview;

    const CScreenInfo screens;
    DisplayFit fit =
        FitToScreen(preview_.width(), preview_.height(), screens.PrimaryScreenWidth(), screens.PrimaryScreenHeight());
    // The second fit takes the room left beside panels into account. Without a primary screen the
    // first fit stands.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        fit = FitInRoom(fit, screen->availableGeometry().width(), screen->availableGeometry().height());
    display_scale_ = fit.scale;
    const double s = display_scale_;
    if (border_mode_) {
        // The frame is laid out in this same truncated size, so both must be changed together.
        const QSize window(static_cast<int>(border_.width() * s), static_cast<int>(border_.height() * s));
        setFixedSize(window);
        frame_ = frame_of_placement(placement_, window);
    } else {
        const QSize window(static_cast<int>(preview_.width() * s + 0.5), static_cast<int>(preview_.height() * s + 0.5));
        setFixedSize(window);
        frame_ = rect_of(FrameOfFractions(crop_, window.width(), window.height()));
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A window that fits the screen may still run past its edge, or under a panel, from where it stands: at a scale of
    // 2 the screen has a quarter of the room.
    qt::FitOnAvailableScreen(*this);

    const bool in_frame = state.flags.has(RegionFlag::InTemplateFrame);
    // A template frame or a proportional proof mode ties the crop to its present ratio, whether or
    // not there is a border.
    if (in_frame || locks_aspect(region->Host().Preferences().ProofMode))
        aspect_ = static_cast<float>(region->CroppedWidth() / region->CroppedHeight());
    // No palette exists in these cases and palette_ stays unset, which is why the other methods
    // test it before use.
    if (border_mode_ || in_frame)
        return;
    palette_ = new CSmartCropPalette(this);
    palette_->SetValues(static_cast<float>(region->CroppedWidth()), static_cast<float>(region->CroppedHeight()));
    palette_->show();
}

void CSmartCropWnd::SetAspect(float aspect)
{
    // Neither the frame nor the region changes here. The repaint is for the corner handles, which
    // come and go with the ratio.
    aspect_ = aspect;
    update();
}

void CSmartCropWnd::SetCropSize(float width, float height)
{
    if (!region_)
        return;
    const RegionPlacement& p = region_->State().placement;
    // Sizes are in inches. When no crop comes back, the method leaves before anything is written,
    // so region, frame and ratio still agree with one another.
    const std::optional<CropFractions> crop = CentredCrop(p.naturalWidth, p.naturalHeight, width, height);
    if (!crop)
        return;
    aspect_ = width / height;
    crop_ = *crop;
    // The parameters hide the widget's own width() and height(), hence the qualified calls.
    frame_ = rect_of(FrameOfFractions(crop_, QWidget::width(), QWidget::height()));
    region_->SetCrop(crop_.left, crop_.top, crop_.width, crop_.height);
    region_->SetImageHeight(height);
    region_->SetImageWidth(width);
    RefreshRegion();
    update();
}

void CSmartCropWnd::RestoreOriginalState()
{
    if (region_) {
        // Goes back to the whole picture at the scale of opening, not to the crop that was set at
        // opening. The fractions 0, 0, 1, 1 are left, top, width and height.
        region_->SetCrop(0, 0, 1, 1);
        region_->SetScale(scale_x_at_opening_, scale_y_at_opening_);
        RefreshRegion();
    }
    crop_ = {};
    frame_ = QRect(QPoint(0, 0), WindowSize());
    update();
}

void CSmartCropWnd::RefreshRegion()
{
    region_->Host().Refresh(*region_, RegionChange::Geometry);
}

// Needs a region; mouseReleaseEvent() tests for it before calling. With a free ratio the crop
// alone is written and the palette shows the size that results. With a fixed one, a border
// receives a new content placement, while a plain picture goes through SetCropFractions().
void CSmartCropWnd::ApplyFrame()
{
    crop_ = FractionsOfFrame(frame_of(frame_), width(), height());
    if (AspectIsFree(aspect_)) {
        region_->SetCrop(crop_.left, crop_.top, crop_.width, crop_.height);
        RefreshRegion();
        if (palette_)
            palette_->SetValues(static_cast<float>(region_->CroppedWidth()),
                                static_cast<float>(region_->CroppedHeight()));
        return;
    }
    const bool in_frame = region_->State().flags.has(RegionFlag::InTemplateFrame);
    if (border_mode_) {
        placement_[0] = static_cast<float>(crop_.left);
        placement_[1] = static_cast<float>(crop_.top);
        placement_[2] = static_cast<float>(crop_.width);
        placement_[3] = static_cast<float>(crop_.height);
        region_->SetContentPlacement(placement_[0], placement_[1], placement_[2], placement_[3]);
        RefreshRegion();
        // The callbacks are optional and serve regions in a template frame. With a border both are
        // called, the placement before the crop.
        if (in_frame && group_sync_.placement)
            group_sync_.placement(*region_);
    } else {
        region_->SetCropFractions(static_cast<float>(crop_.left), static_cast<float>(crop_.top),
                                  static_cast<float>(crop_.width), static_cast<float>(crop_.height));
    }
    if (in_frame && group_sync_.crop)
        group_sync_.crop(*region_);
}

Qt::CursorShape CSmartCropWnd::HitTest(QPoint point)
{
    // During a press the handle and cursor stay as they were, so a resize goes on with its handle
    // even when the pointer slips off it. Otherwise the call also stores the handle found, for the
    // next press to use.
    if (pressed_)
        return cursor_;
    const CropHit hit = HitTestFrame(frame_of(frame_), point.x(), point.y(), AspectIsFree(aspect_), control_held_);
    handle_ = hit.handle;
    return shape_of(hit.cursor);
}

void CSmartCropWnd::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    last_ = event->globalPos();
    const QPoint at = event->pos();
    if (border_mode_ && event->modifiers().testFlag(Qt::ControlModifier)) {
        moving_ = false;
        resizing_ = false;
        zooming_ = true;
        // Zooming starts from this saved frame on each move and goes by the whole vertical travel
        // since the press, unlike moving and resizing, which add up small steps.
        zoom_frame_ = frame_;
        zoom_fx_ =
            static_cast<float>((at.x() - frame_.left()) / (border_.width() * static_cast<double>(placement_[2])));
        zoom_fy_ =
            static_cast<float>((at.y() - frame_.top()) / (border_.height() * static_cast<double>(placement_[3])));
        zoom_press_y_ = event->globalPos().y();
        zoom_press_ = at;
        return;
    }
    // The cursor left by the last hover decides: any shape but the arrow means the press is on a
    // handle, and handle_ already names it.
    if (cursor_ != Qt::ArrowCursor) {
        resizing_ = true;
        moving_ = false;
    } else {
        band_origin_ = at;
        moving_ = frame_.contains(at);
        // A press outside the frame starts a new one only if the ratio is free; with a fixed ratio
        // it changes nothing.
        if (!moving_ && AspectIsFree(aspect_)) {
            if (!rubber_band_)
                rubber_band_ = new QRubberBand(QRubberBand::Rectangle, this);
            band_drawn_ = false;
            rubber_band_->setGeometry(QRect(band_origin_, QSize(0, 0)));
            rubber_band_->show();
        }
        resizing_ = false;
    }
    zooming_ = false;
}

void CSmartCropWnd::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    // The band's existence is the sign that a new frame is being drawn. The old frame stays
    // untouched until release, and normalized() allows drawing up or to the left.
    if (rubber_band_) {
        rubber_band_->setGeometry(QRect(band_origin_, event->pos()).normalized());
        band_drawn_ = true;
        return;
    }
    const Qt::CursorShape shape = HitTest(event->pos());
    if (shape != cursor_ && !pressed_) {
        setCursor(shape);
        cursor_ = shape;
    }
    // A move without the left button has done its work once the cursor is set.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint global = event->globalPos();
    if (global == last_)
        return;
    const QPoint delta = global - last_;
    if (zooming_)
        frame_ = rect_of(ZoomFrame(frame_of(zoom_frame_), zoom_fx_, zoom_fy_, zoom_press_y_, global.y()));
    else if (moving_)
        frame_ = rect_of(MoveFrame(frame_of(frame_), delta.x(), delta.y(), width(), height(), border_mode_));
    else if (resizing_)
        frame_ = rect_of(ResizeFrame(frame_of(frame_), handle_, delta.x(), delta.y(), width(), height(), border_mode_));
    // Must advance on each step, or the next delta would count the same travel again.
    last_ = global;
    update();
}

void CSmartCropWnd::mouseReleaseEvent(QMouseEvent* event)
{
    QDialog::mouseReleaseEvent(event);
    pressed_ = false;
    last_ = QPoint();
    if (rubber_band_) {
        rubber_band_->hide();
        // A click that drew no band uncrops: the frame takes the whole picture again.
        frame_ = rect_of(FrameOfBand(frame_of(band_drawn_ ? rubber_band_->geometry() : QRect()), width(), height()));
        delete rubber_band_;
        // Cleared because mouseMoveEvent() would otherwise go on drawing a band and never reach
        // the hit test.
        rubber_band_ = nullptr;
        update();
    }
    if (region_)
        ApplyFrame();
    moving_ = false;
    resizing_ = false;
    zooming_ = false;
}

void CSmartCropWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect window(QPoint(0, 0), WindowSize());
    if (border_mode_) {
        // The picture goes first and the border over it, so that it shows through the border's
        // opening.
        painter.drawImage(frame_, preview_);
        painter.drawImage(QRect(0, 0, static_cast<int>(border_.width() * display_scale_ + 0.5),
                                static_cast<int>(border_.height() * display_scale_ + 0.5)),
                          border_);
    } else {
        painter.drawImage(window, preview_);
    }
    if (frame_.width() > kSmallestDrawnFrame && frame_.height() > kSmallestDrawnFrame) {
        const int last_x = window.width() - 1;
        const int last_y = window.height() - 1;
        const int x = frame_.left();
        const int y = frame_.top();
        const int right = frame_.right();
        const int bottom = frame_.bottom();
        // Four bands shade what lies outside the frame. In a window of 400 x 300 with a frame from
        // (100, 75) to (299, 224), they are (0, 0) to (399, 75), (0, 75) to (100, 224), (0, 224)
        // to (399, 299) and (299, 75) to (399, 224). The corners are inclusive, so the frame's own
        // edge is shaded too.
        for (const QRect& band :
             {QRect(QPoint(0, 0), QPoint(last_x, y)), QRect(QPoint(0, y), QPoint(x, bottom)),
              QRect(QPoint(0, bottom), QPoint(last_x, last_y)), QRect(QPoint(right, y), QPoint(last_x, bottom))})
            painter.fillRect(band, shade_brush_);
        // The dashes seem to walk because the line starts phase_ pixels along the top edge and
        // runs round back to that point. A frame 8 pixels wide is skipped from phase 8 on, where
        // the start would lie beyond its right edge.
        if (frame_.width() - 1 >= phase_ && frame_.height() - 1 >= phase_) {
            painter.setPen(outline_pen_);
            const QPoint outline[] = {{x + phase_, y}, {right, y}, {right, bottom},
                                      {x, bottom},     {x, y},     {x + phase_, y}};
            painter.drawPolyline(outline, static_cast<int>(std::size(outline)));
        }
        DrawHandles(painter);
    }
    if (zooming_) {
        painter.setPen(QPen(Qt::black));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(zoom_press_.x() - kHandleReach, zoom_press_.y() - kHandleReach, 2 * kHandleReach,
                         2 * kHandleReach);
    }
}

void CSmartCropWnd::DrawHandles(QPainter& painter) const
{
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    const int x = frame_.left();
    const int y = frame_.top();
    const int right = frame_.right();
    const int bottom = frame_.bottom();
    const int mid_x = (x + right) / 2;
    const int mid_y = (y + bottom) / 2;
    const auto square = [&](int cx, int cy) {
        // A one-pixel outline round 11 pixels each way.
        painter.drawRect(cx - kHandleReach, cy - kHandleReach, 2 * kHandleReach, 2 * kHandleReach);
    };
    // The middles of the sides always have handles. The corners follow only with a free ratio and
    // no border.
    square(x, mid_y);
    square(mid_x, bottom);
    square(right, mid_y);
    square(mid_x, y);
    if (AspectIsFree(aspect_) && !border_mode_) {
        square(x, y);
        square(x, bottom);
        square(right, bottom);
        square(right, y);
    }
}

void CSmartCropWnd::timerEvent(QTimerEvent* event)
{
    // Timers other than the outline's belong to the base class.
    if (event->timerId() != outline_timer_.timerId()) {
        QDialog::timerEvent(event);
        return;
    }
    phase_ = phase_ >= kOutlinePhases ? 0 : phase_ + 1;
    update();
}

void CSmartCropWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control) {
        // Only remembered here; HitTest() passes it on at the next mouse move, so the cursor does
        // not change at the key press itself.
        control_held_ = true;
        return;
    }
    // The dialog's own handling would close the window on Escape; the window stays until it is closed.
    QWidget::keyPressEvent(event);
}

void CSmartCropWnd::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control) {
        control_held_ = false;
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void CSmartCropWnd::leaveEvent(QEvent* event)
{
    QDialog::leaveEvent(event);
    // Back to the arrow, so that a press after the pointer returns is not taken for a resize on a
    // handle it has left.
    cursor_ = Qt::ArrowCursor;
    setCursor(cursor_);
    moving_ = false;
    resizing_ = false;
    zooming_ = false;
}

void CSmartCropWnd::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (palette_) {
        // The palette forgets the window before it closes, so nothing it does until its deferred
        // deletion reaches a window that is going away. Clearing the pointer leaves the destructor
        // nothing to delete.
        palette_->ForgetWindow();
        palette_->close();
        palette_->deleteLater();
        palette_ = nullptr;
    }
}

} // namespace ov::app
