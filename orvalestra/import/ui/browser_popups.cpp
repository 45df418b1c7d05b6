/*
 * Builds two small dialogs that report each edit by a signal while they are open, so that the
 * owner can apply it at once. The search dialog sends its text, and the size dialog the positions
 * of its two sliders.
 */
#include "import/ui/browser_popups.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace ov::app {

CSearchCriteriaPopup::CSearchCriteriaPopup(const QString& pattern, QWidget* parent)
    : QDialog(parent), field_(new QLineEdit(pattern))
{
    setWindowTitle(tr("Search Criteria"));
    auto* group = new QGroupBox(tr("Pattern"), this);
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(tr("Pattern:"), group));
    field_->setPlaceholderText(tr("<Pattern>"));
    field_->setClearButtonEnabled(true);
    row->addWidget(field_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    connect(field_, &QLineEdit::textChanged, this, &CSearchCriteriaPopup::ComposeSearchCriteria);
}

void CSearchCriteriaPopup::ComposeSearchCriteria()
{
    emit criteriaChanged(field_->text());
}

void CSearchCriteriaPopup::closeEvent(QCloseEvent* event)
{
    // Clearing a field that holds text fires textChanged, so closing the window also sends an
    // empty criterion.
    field_->clear();
    QDialog::closeEvent(event);
}

CSizeSliderPopup::CSizeSliderPopup(int iconFactor, int fontFactor, QWidget* parent)
    : QDialog(parent, Qt::Popup), icons_(new QSlider(Qt::Horizontal)), font_(new QSlider(Qt::Horizontal))
{
    setWindowTitle(tr("Size of icons"));
    auto* group = new QGroupBox(tr("Size"), this);
    auto* form = new QFormLayout(group);
    // The range comes before the values: a slider starts with a maximum of 99 and would cut a
    // factor of 100 down to it.
    for (QSlider* slider : {icons_, font_})
        slider->setRange(0, 100);
    icons_->setToolTip(tr("Size of the icon"));
    icons_->setValue(iconFactor);
    font_->setToolTip(tr("Size of the font"));
    font_->setValue(fontFactor);
    form->addRow(tr("Icons:"), icons_);
    form->addRow(tr("Font:"), font_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    // Connected after the starting values are set, so opening the window does not report them as
    // changes.
    connect(icons_, &QSlider::valueChanged, this, &CSizeSliderPopup::sizeChanged);
    connect(font_, &QSlider::valueChanged, this, &CSizeSliderPopup::sizeOfFontChanged);
}

} // namespace ov::app
