/*
 * Lets the user type a text in a small movable box and turns it into a region of the layout.
 * Typing, resizing and changes of colour, font or alignment all go through ScheduleUpdate, whose
 * timer joins them into one ApplyText. That gathers the state of the widgets, has it laid out and
 * hands the result to the host, which makes the region the first time and is given it again
 * afterwards. Accept applies once more and closes; Reject puts the earlier settings back or
 * discards the region that this editor made.
 */
#include "layout/ui/text_region.h"

#include "layout/model/region/cv10_region.h"
#include "layout/model/region/region_text.h"
#include "layout/model/region/text_layout.h"
#include "layout/ui/text_region_advanced_features.h"
#include "layout/ui/text_region_header.h"
#include "qt/color_combo_box.h"
#include "shell/records/app_preferences.h"

#include <QDial>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>
#include <array>

namespace ov::app {

namespace {

constexpr int kBoxMinimumWidth = 50;
constexpr int kSpacing = 8;
constexpr int kMargin = 5;
constexpr int kColumns = 4;
// Has to agree with the number of spaces that EditorText puts for a tab, since ApplyText moves the
// caret by it.
constexpr int kTabSpaces = 4;
constexpr int kOutlineWidth = 2;

// Numbers start at 1, because HandleAt answers 0 for a point on no handle.
struct EditorHandle {
    int number;
    /// Where on the widget, in halves of its width and height.
    int x;
    int y;
    Qt::CursorShape cursor;
    /// The edges it moves.
    bool left, top, right, bottom;
};

/// In the order they are tested.
constexpr std::array<EditorHandle, 8> kHandles{{
    {8, 0, 0, Qt::SizeFDiagCursor, true, true, false, false},
    {7, 0, 1, Qt::SizeHorCursor, true, false, false, false},
    {6, 0, 2, Qt::SizeBDiagCursor, true, false, false, true},
    {5, 1, 2, Qt::SizeVerCursor, false, false, false, true},
    {4, 2, 2, Qt::SizeFDiagCursor, false, false, true, true},
    {3, 2, 1, Qt::SizeHorCursor, false, false, true, false},
    {2, 2, 0, Qt::SizeBDiagCursor, false, true, true, false},
    {1, 1, 0, Qt::SizeVerCursor, false, true, false, false},
}};

QRect HandleRect(const EditorHandle& handle, QSize size)
{
    // Counted to the last pixel, not past it: at a width of 201 the centres lie at 0, 100 and 200.
    // Handles on the edges therefore reach partly outside the widget and are cut off there.
    const QPoint centre(handle.x * (size.width() - 1) / 2, handle.y * (size.height() - 1) / 2);
    const int half = CTextRegion::kHandleSide / 2;
    return {centre.x() - half, centre.y() - half, CTextRegion::kHandleSide, CTextRegion::kHandleSide};
}

const EditorHandle* HandleNumbered(int number)
{
    for (const EditorHandle& handle : kHandles)
        if (handle.number == number)
            return &handle;
    return nullptr;
}

} // namespace

CTextRegion::CTextRegion(SAppPreferences& preferences, TextEditorHost& host, QWidget* parent)
    : QWidget(parent), preferences_(preferences), host_(host)
{
    setMouseTracking(true);
    alignment_ = preferences_.TextAlignment;

    header_ = new CTextRegionHeader(this);
    edit_ = new QTextEdit(this);
    edit_->setMinimumWidth(kBoxMinimumWidth);
    edit_->setAcceptRichText(false);
    edit_->setLineWrapMode(QTextEdit::WidgetWidth);
    edit_->setWordWrapMode(QTextOption::WordWrap);
    edit_->setStyleSheet(QStringLiteral("color: black; background-color: white;"));
    edit_->setAlignment(Qt::AlignLeft);
    edit_->setAlignment(static_cast<Qt::Alignment>(alignment_));
    font_ = preferences_.TextFont;
    font_.setPointSize(preferences_.TextFontSize);
    ShowBoxFont();

    advanced_ = new CTextRegionAdvancedFeatures(preferences_, this);
    advanced_->hide();

    grid_ = new QGridLayout(this);
    grid_->setSpacing(kSpacing);
    grid_->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid_->addWidget(header_, 0, 0, 1, kColumns);
    grid_->addWidget(edit_, 1, 0, 1, kColumns);
    adjustSize();

    if (preferences_.TextColor.isValid())
        SetBoxColour(QPalette::Text, preferences_.TextColor);
    if (preferences_.TextBackgroundColor.isValid())
        SetBoxColour(QPalette::Base, advanced_->BackgroundColours().currentColor());
    shadowColour_ = preferences_.TextDropShadowColor.isValid() ? preferences_.TextDropShadowColor : QColor(0, 0, 0);

    timer_.setSingleShot(true);
    timer_.setInterval(kUpdateDelayMs);
    connect(&timer_, &QTimer::timeout, this, &CTextRegion::OnTextChangesTimer);
    connect(header_, &CTextRegionHeader::SignalOKClicked, this, &CTextRegion::Accept);
    connect(header_, &CTextRegionHeader::SignalCancelClicked, this, &CTextRegion::Reject);
    connect(header_, &CTextRegionHeader::SignalFontButtonClicked, this, &CTextRegion::OnFontButton);
    connect(header_, &CTextRegionHeader::SignalAdvancedFeaturesClicked, this, &CTextRegion::TriggerAdvancedFeatures);
    connect(header_, &CTextRegionHeader::SignalReleased, edit_, qOverload<>(&QWidget::setFocus));
    connect(advanced_, &CTextRegionAdvancedFeatures::SignalTextColorChanged, this, &CTextRegion::SetTextColor);
    connect(advanced_, &CTextRegionAdvancedFeatures::SignalBackgroundColorChanged, this,
            &CTextRegion::SetBackgroundColor);
    connect(advanced_, &CTextRegionAdvancedFeatures::SignalDropShadowColorChanged, this,
            &CTextRegion::SetDropShadowColor);
    connect(advanced_, &CTextRegionAdvancedFeatures::SignalDropPropertiesChanged, this,
            &CTextRegion::DropPropertiesChanged);
    connect(advanced_, &CTextRegionAdvancedFeatures::SignalAlignmentChosen, this, &CTextRegion::SetAlignment);
    // Connected after the box is set up, so that none of the setup counts as typing.
    connect(edit_, &QTextEdit::textChanged, this, &CTextRegion::TextWasChanged);

    activateWindow();
    edit_->setFocus();
    setMinimumSize(size());
    raise();
}

// The box shows the chosen typeface at one fixed size, whatever size the text will have. font_
// keeps the real size, and that is what ApplyText hands on.
void CTextRegion::ShowBoxFont()
{
    QFont shown = font_;
    shown.setPointSizeF(kTextBoxPointSize);
    edit_->setFont(shown);
    edit_->document()->setDefaultFont(shown);
}

void CTextRegion::SetBoxColour(QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::All, role, colour);
    edit_->setPalette(palette);
    // The box's style sheet would otherwise keep its own colours.
    const QColor text = edit_->palette().color(QPalette::Text);
    const QColor base = edit_->palette().color(QPalette::Base);
    // setStyleSheet replaces the whole sheet, so both colours are written even though one changed.
    // HexArgb keeps their alpha.
    edit_->setStyleSheet(
        QStringLiteral("color: %1; background-color: %2;").arg(text.name(QColor::HexArgb), base.name(QColor::HexArgb)));
}

// Further changes do not restart a running timer, so the layout follows kUpdateDelayMs after the
// first change even while the user goes on typing. Restarting it would put the update off until a
// pause.
void CTextRegion::ScheduleUpdate()
{
    if (pending_)
        return;
    pending_ = true;
    timer_.start();
}

void CTextRegion::TextWasChanged()
{
    ScheduleUpdate();
}

void CTextRegion::DropPropertiesChanged()
{
    ScheduleUpdate();
}

void CTextRegion::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    edit_->setFocus();
    // The editor takes its size as it opens: a new text that nothing was typed into yet has no region to lay out
    // anew, and a blank one would stand in the layout.
    if (region_ || !edit_->document()->isEmpty())
        ScheduleUpdate();
}

void CTextRegion::OnTextChangesTimer()
{
    ApplyText();
    raise();
    // Cleared only after ApplyText, so that nothing which happens during it starts another round
    // or lets Accept through.
    pending_ = false;
}

void CTextRegion::SetTextColor(const QColor& inColor)
{
    if (!inColor.isValid())
        return;
    preferences_.TextColor = inColor;
    SetBoxColour(QPalette::Text, inColor);
    edit_->setFocus();
    ScheduleUpdate();
}

void CTextRegion::SetBackgroundColor(const QColor& inColor)
{
    if (!inColor.isValid())
        return;
    preferences_.TextBackgroundColor = inColor;
    SetBoxColour(QPalette::Base, inColor);
    edit_->setFocus();
    ScheduleUpdate();
}

void CTextRegion::SetDropShadowColor(const QColor& inColor)
{
    if (!inColor.isValid())
        return;
    preferences_.TextDropShadowColor = inColor;
    shadowColour_ = inColor;
    edit_->setFocus();
    ScheduleUpdate();
}

void CTextRegion::OnFontButton()
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, font_, window(), tr("Choose font"));
    if (!chosen)
        return;
    font_ = font;
    preferences_.TextFont = font;
    preferences_.TextFontSize = font.pointSize();
    ShowBoxFont();
    edit_->setFocus();
    ScheduleUpdate();
}

// QTextEdit aligns only the paragraphs that its cursor touches, so the whole document is selected
// first. Moving to the end then drops the selection, and the caret stays there.
void CTextRegion::SetAlignment(int flags)
{
    alignment_ = flags;
    QTextCursor cursor = edit_->textCursor();
    cursor.select(QTextCursor::Document);
    edit_->setTextCursor(cursor);
    edit_->setAlignment(static_cast<Qt::Alignment>(flags));
    cursor.movePosition(QTextCursor::End);
    edit_->setTextCursor(cursor);
    edit_->setFocus();
    ScheduleUpdate();
}

void CTextRegion::TriggerAdvancedFeatures(bool doUnfold)
{
    const int earlier_width = width();
    if (doUnfold) {
        grid_->addWidget(advanced_, 2, 0, 1, kColumns);
        advanced_->show();
        // The old minimum would keep adjustSize from making the editor smaller, so it is lifted
        // first and a new one set afterwards.
        setMinimumSize(0, 0);
        adjustSize();
        const int margin = layout()->contentsMargins().left();
        const int panel_margin = advanced_->layout()->contentsMargins().left();
        // Room for the shadow group inside both margins: with a panel margin of 9, a group 300
        // wide and an outer margin of 5, the minimum is 18 + 300 + 10 = 328.
        setMinimumWidth(2 * panel_margin + advanced_->ShadowGroup().sizeHint().width() + 2 * margin);
    } else {
        grid_->removeWidget(advanced_);
        advanced_->hide();
        setMinimumSize(0, 0);
        adjustSize();
        setMinimumWidth(width());
    }
    setMinimumHeight(height());
    // A width that the user had dragged out is kept: 500 stays 500 over a minimum of 328. The
    // height follows the contents.
    if (earlier_width > minimumWidth())
        resize(earlier_width, height());
    edit_->setFocus();
}

// Loads an existing region's text into the box; for the region already being edited it does
// nothing, so what was typed is not overwritten. The text goes in before the alignment, which
// works on the paragraphs present. Filling the box starts the timer as well, so the region is laid
// out again shortly after.
void CTextRegion::EditRegion(Cv10Region& region, const CTextSettings& settings)
{
    if (region_ == &region)
        return;
    loading_ = true;
    region_ = &region;
    made_ = false;
    font_ = settings.font;
    ShowBoxFont();
    SetBoxColour(QPalette::Text, settings.textColour);
    SetBoxColour(QPalette::Base, settings.backgroundColour);
    edit_->setPlainText(settings.text);
    SetAlignment(settings.alignment);
    advanced_->LoadSettings(settings);
    edit_->setFocus();
    const int margin = static_cast<int>(edit_->document()->documentMargin());
    // The stored box size leaves out the document's margins: 200 with a margin of 4 asks for 208.
    resize(std::max(minimumWidth(), settings.boxSize.width() + 2 * margin), height());
    loading_ = false;
    // Once set, this tells Reject to restore the region instead of discarding it.
    earlier_ = settings;
}

void CTextRegion::ApplyText()
{
    if (loading_)
        return;
    const QString typed = edit_->toPlainText();
    if (typed.contains(QLatin1Char('\t'))) {
        // The box shows what the text will print: each tab as four spaces, the caret after them.
        QTextCursor cursor = edit_->textCursor();
        const int position = cursor.position();
        // Replacing the text would otherwise report a change and ask for another update.
        const QSignalBlocker quiet(edit_);
        edit_->setPlainText(EditorText(typed));
        cursor = edit_->textCursor();
        // The caret already counted the tab as one character, so three more are added: after
        // "Hello" and a tab it stood at 6 and moves to 9. The text's length is the limit.
        cursor.setPosition(std::min(position + kTabSpaces - 1, static_cast<int>(edit_->toPlainText().size())));
        edit_->setFocus();
        edit_->setTextCursor(cursor);
    }
    const double margin = edit_->document()->documentMargin();
    TextEditorState state{
        .text = edit_->toPlainText(),
        .font = font_,
        .document = edit_->document()->size(),
        .box = edit_->size(),
        .caretMargins = QPointF(margin, margin),
        .alignment = alignment_,
        .textColour = edit_->palette().color(QPalette::Text),
        .backgroundColour = edit_->palette().color(QPalette::Base),
        .shadowColour = advanced_->ShadowColours().currentColor(),
        .transparency = advanced_->Transparency().value(),
        .shadow = advanced_->DropShadow().isChecked(),
        .angle = advanced_->Angle().value(),
        .distance = advanced_->Distance().value(),
    };
    // Kept in the preferences, from which the next editor starts.
    preferences_.TextTransparency = state.transparency;
    preferences_.TextDropShadowDistance = state.distance;
    preferences_.TextDropShadowAngle = state.angle;
    preferences_.TextAlignment = state.alignment;
    preferences_.TextGenerateDropShadows = state.shadow;
    const CTextSettings settings = LayOutEditorText(state);
    if (settings.shadowColour.isValid())
        shadowColour_ = settings.shadowColour;
    Cv10Region* region = region_;
    const bool new_text = region == nullptr;
    // A null region asks for a new one, which the host gives back through the same variable. If it
    // gives none, region_ stays null and the next update asks again.
    host_.AddTextRegion(region, settings, position_);
    if (new_text && region) {
        region_ = region;
        made_ = true;
    }
}

// Does nothing while an update is waiting or running. Otherwise the box is applied once more, so
// that the region matches it at closing.
void CTextRegion::Accept()
{
    if (pending_)
        return;
    ApplyText();
    Close();
}

void CTextRegion::Reject()
{
    // Stopped first: the editor lives on until deleteLater takes effect, and a late update would
    // bring the rejected text back.
    timer_.stop();
    pending_ = false;
    if (earlier_) {
        Cv10Region* region = region_;
        if (region)
            host_.AddTextRegion(region, *earlier_, position_);
    } else if (made_ && region_) {
        // Whatever is current now, the text this editor made goes, and leaves no undo step behind.
        Cv10Region& made = *region_;
        // Emptied before the host discards the region, so that no pointer to it is left here.
        region_ = nullptr;
        host_.DiscardTextRegion(made);
    }
    Close();
}

// Hides at once but leaves the deletion to the event loop, because this runs inside a signal of
// the header, a child that would be destroyed while still emitting.
void CTextRegion::Close()
{
    hide();
    deleteLater();
}

// Where handles overlap on a small editor, the first in the table wins, which is the top left
// corner.
int CTextRegion::HandleAt(QPoint point) const
{
    for (const EditorHandle& handle : kHandles)
        if (HandleRect(handle, size()).contains(point))
            return handle.number;
    return 0;
}

void CTextRegion::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(79, 106, 25), kOutlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(QBrush(QColor(122, 163, 39), Qt::BDiagPattern));
    // Drawn one pixel in, so that the outline, two pixels wide and centred on its line, stays
    // inside the widget.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.setBrush(Qt::NoBrush);
    // drawRect with a pen one pixel wide covers a pixel more than the rectangle's size, hence the
    // -1.
    for (const EditorHandle& handle : kHandles)
        painter.drawRect(HandleRect(handle, size()).adjusted(0, 0, -1, -1));
}

void CTextRegion::mousePressEvent(QMouseEvent* event)
{
    // Measured on the screen, since the widget itself moves under the pointer and its own
    // coordinates would shift with it.
    lastGlobal_ = event->globalPos();
    handle_ = HandleAt(event->pos());
    moving_ = handle_ == 0;
    resizing_ = handle_ != 0;
}

void CTextRegion::mouseMoveEvent(QMouseEvent* event)
{
    // Without the left button only the cursor changes; mouse tracking brings these events while no
    // button is down.
    if (!(event->buttons() & Qt::LeftButton)) {
        const EditorHandle* handle = HandleNumbered(HandleAt(event->pos()));
        setCursor(handle ? handle->cursor : Qt::ArrowCursor);
        return;
    }
    const QPoint delta = event->globalPos() - lastGlobal_;
    lastGlobal_ = event->globalPos();
    if (moving_) {
        move(pos() + delta);
        return;
    }
    const EditorHandle* handle = HandleNumbered(handle_);
    if (!resizing_ || !handle)
        return;
    QRect frame = geometry();
    // QRect's right edge is left + width - 1, hence the 1 in these limits. With left 100, right
    // 399 and a minimum width of 250, the left edge stops at 150, and the right edge, dragged
    // instead, at 349. A corner handle passes two of these tests and moves both edges.
    if (handle->left)
        frame.setLeft(std::min(frame.left() + delta.x(), frame.right() + 1 - minimumWidth()));
    if (handle->right)
        frame.setRight(std::max(frame.right() + delta.x(), frame.left() + minimumWidth() - 1));
    if (handle->top)
        frame.setTop(std::min(frame.top() + delta.y(), frame.bottom() + 1 - minimumHeight()));
    if (handle->bottom)
        frame.setBottom(std::max(frame.bottom() + delta.y(), frame.top() + minimumHeight() - 1));
    setGeometry(frame);
}

void CTextRegion::mouseReleaseEvent(QMouseEvent*)
{
    moving_ = resizing_ = false;
    handle_ = 0;
}

} // namespace ov::app
