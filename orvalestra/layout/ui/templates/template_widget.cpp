/*
 * Shows the editor's current template and writes edits of its name, size and background straight
 * into it. The tab keeps no template of its own: each handler asks the editor for the current one,
 * which may be null. Sizes are inches in the template and the display unit in the fields,
 * converted on the way in and out. Filling the fields from code does not set off the edit
 * handlers, because these listen to textEdited, which Qt emits only for the user's changes.
 */
#include "layout/ui/templates/template_widget.h"

#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "layout/ui/templates/templates_wnd.h"
#include "qt/controls.h"
#include "shell/core/units.h"
#include "shell/records/app_preferences.h"
#include "shell/ui/widget_helpers.h"

#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <initializer_list>

namespace ov::app {
namespace {

/// The size of a new template without a page to take it from, inches.
constexpr QSizeF kNewTemplateSize{6, 8};
/// A template is more than an inch each way.
constexpr float kSmallestTemplate = 1.0f;

} // namespace

CTemplateWidget::CTemplateWidget(CTemplatesWnd& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), nameEdit_(new QLineEdit), widthEdit_(new QLineEdit), heightEdit_(new QLineEdit),
      saveButton_(new QPushButton(tr("Save"))), deleteButton_(new QPushButton(tr("Delete"))),
      newButton_(new QPushButton(tr("New"))), backgroundButton_(new QPushButton(tr("Add Background...")))
{
    auto* layout = new QVBoxLayout(this);
    auto* name = new QHBoxLayout;
    name->addWidget(qt::field_label(tr("Name:"), nameEdit_), 1);
    name->addWidget(nameEdit_, 4);
    layout->addLayout(name);
    auto* size = new QFormLayout;
    size->addRow(tr("Width:"), widthEdit_);
    size->addRow(tr("Height:"), heightEdit_);
    layout->addLayout(size);
    layout->addWidget(backgroundButton_, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(deleteButton_);
    layout->addLayout(buttons);
    layout->addStretch();

    // Limits the name to 1 to 50 characters of this set, which leaves out "/" among others.
    nameEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9 .,()_~@#&*+-]{1,50}")), this));
    // The range applies to the number as typed, in the display unit. With centimetres, 2 would
    // pass here and yet be about 0.79 inch, which OnTemplateDimensions turns down.
    auto* sizes = new QDoubleValidator(1.0, 999.0, 2, this);
    widthEdit_->setValidator(sizes);
    heightEdit_->setValidator(sizes);
    for (QPushButton* button : {saveButton_, deleteButton_, newButton_, backgroundButton_})
        ClearDefaultButton(*button);
    backgroundButton_->setEnabled(false);

    connect(newButton_, &QPushButton::clicked, this, &CTemplateWidget::OnNew);
    connect(saveButton_, &QPushButton::clicked, this, &CTemplateWidget::OnSave);
    connect(deleteButton_, &QPushButton::clicked, this, &CTemplateWidget::OnDelete);
    connect(widthEdit_, &QLineEdit::textEdited, this, &CTemplateWidget::OnTemplateDimensions);
    connect(heightEdit_, &QLineEdit::textEdited, this, &CTemplateWidget::OnTemplateDimensions);
    connect(nameEdit_, &QLineEdit::textEdited, this, &CTemplateWidget::OnNameEdited);
    connect(backgroundButton_, &QPushButton::clicked, this, &CTemplateWidget::OnAddBackground);
}

// Follows the default locale, so 8.5 reads "8.50" or "8,50". OnTemplateDimensions parses with the
// same locale, and the two have to stay matched.
QString CTemplateWidget::Shown(double inches) const
{
    return QStringLiteral("%L1").arg(InchesToUserUnits(inches, editor_.Context().preferences.Units()), 0, 'f', 2,
                                     QLatin1Char(' '));
}

void CTemplateWidget::ShowTemplate(float width, float height, const QString& name, bool has_background)
{
    widthEdit_->setText(Shown(width));
    heightEdit_->setText(Shown(height));
    nameEdit_->setText(name);
    backgroundButton_->setText(has_background ? tr("Remove background") : tr("Add background"));
    // Removing a background needs no dialog, so the button works without one as long as there is
    // something to remove.
    backgroundButton_->setEnabled(has_background || editor_.Context().runBackgroundDialog);
}

void CTemplateWidget::ShowNoTemplate()
{
    for (QLineEdit* field : {nameEdit_, widthEdit_, heightEdit_})
        field->clear();
    backgroundButton_->setText(tr("Add background"));
    backgroundButton_->setEnabled(false);
}

// New stays enabled throughout. The background button is set by ShowTemplate and ShowNoTemplate
// instead.
void CTemplateWidget::EnableActions(bool has_template, bool has_entry)
{
    // The list type is spelled out because buttons and line edits have no common type that could
    // be deduced.
    for (QWidget* field : std::initializer_list<QWidget*>{saveButton_, nameEdit_, widthEdit_, heightEdit_})
        field->setEnabled(has_template);
    deleteButton_->setEnabled(has_entry);
}

void CTemplateWidget::OnNew()
{
    const QSizeF size = editor_.Context().firstPageSize.value_or(kNewTemplateSize);
    editor_.NewTemplate(static_cast<float>(size.width()), static_cast<float>(size.height()));
}

void CTemplateWidget::OnSave()
{
    editor_.SaveTemplate();
}

void CTemplateWidget::OnDelete()
{
    editor_.DeleteTemplate();
}

// The template takes the new name at every keystroke, before Save.
void CTemplateWidget::OnNameEdited(const QString& text)
{
    if (CTemplateData* t = editor_.CurrentTemplate())
        t->name = text;
}

// Runs at each keystroke in either field and reads both. With inches, typing "12" passes through
// "1", which is not more than the smallest size and is ignored, and then 12 is applied.
void CTemplateWidget::OnTemplateDimensions()
{
    const DisplayUnit unit = editor_.Context().preferences.Units();
    const float width = UserUnitsToInches(QLocale().toFloat(widthEdit_->text()), unit);
    const float height = UserUnitsToInches(QLocale().toFloat(heightEdit_->text()), unit);
    // Text that does not parse comes as 0 and stops here too, so a half-typed or empty field
    // leaves the template's size alone.
    if (!(width > kSmallestTemplate && height > kSmallestTemplate))
        return;
    editor_.SetTemplateSize(width, height);
    if (CTemplateData* t = editor_.CurrentTemplate()) {
        t->width = width;
        t->height = height;
        // The scene is built last, once the template holds both new sizes.
        editor_.BuildScene();
    }
}

// Works as a switch: a template with a background loses it, one without is offered the dialog.
void CTemplateWidget::OnAddBackground()
{
    CTemplateData* t = editor_.CurrentTemplate();
    if (!t)
        return;
    if (t->hasBackground) {
        t->RemoveBackground();
    } else {
        const auto& run = editor_.Context().runBackgroundDialog;
        // The dialog grows the template by the background's extents and shifts its frames.
        if (!run || !run(&editor_, t, nullptr) || !t->hasBackground)
            return;
    }
    // The size is taken from the template again, since the background may have changed it.
    editor_.SetTemplateSize(t->width, t->height);
    ShowTemplate(t->width, t->height, t->name, t->hasBackground);
    editor_.BuildScene();
}

} // namespace ov::app
