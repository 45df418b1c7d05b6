/*
 * Lays out the editor's buttons in a row and passes their clicks on. Each click goes to a slot
 * that emits a matching signal, so the work itself is left to whoever listens. The fold-out button
 * alone keeps a state: its slot turns the arrow and sends along whether the button is now checked.
 */
#include "layout/ui/text_region_header.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

namespace ov::app {

namespace {

constexpr int kIconSide = 12;

const char* const kButtonStyle = "QToolButton { background-color:#61666B; border:1px solid #32414B; } "
                                 "QToolButton:hover { color: #148CD2; border:1.5px solid #148CD2; }";

QToolButton* Button(const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setStyleSheet(QLatin1String(kButtonStyle));
    button->setAutoRaise(true);
    button->setToolTip(tip);
    return button;
}

} // namespace

CTextRegionHeader::CTextRegionHeader(QWidget* parent) : QWidget(parent)
{
    QToolButton* ok = Button(tr("OK"), this);
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    ok->setIconSize(QSize(kIconSide, kIconSide));
    QToolButton* cancel = Button(tr("Cancel"), this);
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cancel->setIconSize(QSize(kIconSide, kIconSide));
    QToolButton* font = Button(tr("Choose font"), this);
    font->setText(tr("Font.."));
    advanced_ = Button(tr("Advanced features.."), this);
    advanced_->setText(tr("Advanced.."));
    advanced_->setCheckable(true);
    advanced_->setArrowType(Qt::RightArrow);
    // A tool button shows only its icon by default, and the arrow counts as one, so the text would
    // be hidden without this. The font button has neither icon nor arrow and shows its text
    // anyway.
    advanced_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* row = new QHBoxLayout(this);
    row->setSpacing(2);
    row->setContentsMargins(1, 1, 1, 1);
    for (QToolButton* button : {ok, cancel, font, advanced_})
        row->addWidget(button);
    row->addStretch();
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // Under the program's style sheet a plain widget paints no background of its own, and the editor's hatching
    // would show through the titles.
    setAttribute(Qt::WA_StyledBackground);

    connect(ok, &QToolButton::clicked, this, &CTextRegionHeader::OnOKClicked);
    connect(cancel, &QToolButton::clicked, this, &CTextRegionHeader::OnCancelClicked);
    connect(font, &QToolButton::clicked, this, &CTextRegionHeader::OnFontButtonClicked);
    connect(advanced_, &QToolButton::clicked, this, &CTextRegionHeader::OnAdvancedFeaturesButtonClicked);
}

void CTextRegionHeader::OnOKClicked()
{
    emit SignalOKClicked();
}

void CTextRegionHeader::OnCancelClicked()
{
    emit SignalCancelClicked();
}

void CTextRegionHeader::OnFontButtonClicked()
{
    emit SignalFontButtonClicked();
}

void CTextRegionHeader::OnAdvancedFeaturesButtonClicked()
{
    // A checkable button changes its state before it emits clicked, so this is already the new
    // state: the first click gives true and a down arrow. Calling setChecked from code emits no
    // clicked and would leave the arrow as it was.
    const bool checked = advanced_->isChecked();
    advanced_->setArrowType(checked ? Qt::DownArrow : Qt::RightArrow);
    emit SignalAdvancedFeaturesClicked(checked);
}

void CTextRegionHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler ignores the event, so the release also travels on to the parent widget. A
    // left click on one of the buttons is taken by that button and does not arrive here.
    QWidget::mouseReleaseEvent(event);
    emit SignalReleased();
}

} // namespace ov::app
