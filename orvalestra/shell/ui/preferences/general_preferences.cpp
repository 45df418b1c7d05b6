/*
 * Builds the General tab from the stored settings and writes each change back to them as soon as
 * its control reports it. The constructor fills the controls first and connects them last, so that
 * filling does not run the slots. Compensation is stored in inches and converted on the way to and
 * from its two fields, so the fields, the unit in the store and the conversions must agree. The
 * host is told of the template switch, and a callback announces a new unit.
 */
#include "shell/ui/preferences/general_preferences.h"

#include "qt/messages.h"
#include "qt/translation.h"
#include "shell/records/global_settings.h"
#include "shell/ui/preferences/preferences_host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ov::app {

namespace {

// The position in this table is also the index in the combo box, for the constructor and for
// PreviewSizeChanged alike: index 3 stands for 768 in both. A change of order or length has to
// keep the fallback's index in the constructor right.
constexpr int kPreviewSizes[] = {256, 384, 512, 768, 1024, 1536};
constexpr int kFallbackPreviewSize = 512;

// The box is made without a parent; adding it to the tab's layout gives it one, and with that an
// owner.
QCheckBox* check_box(const QString& text, bool checked)
{
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    return box;
}

} // namespace

CGeneralPreferences::CGeneralPreferences(CGlobalSettings& store, PreferencesHost& host, QWidget* parent)
    : QWidget(parent), store_(store), host_(host)
{
    SAppPreferences& preferences = store_.Preferences;
    auto* layout = new QVBoxLayout(this);

    auto* first_row = new QGridLayout;
    units_ = new QComboBox;
    units_->addItems({tr("Inches"), tr("cm")});
    // Index 0 is inches and index 1 is centimetres, the numbers UnitsChanged stores. A stored
    // value other than 1 shows as inches.
    units_->setCurrentIndex(preferences.MeasurementUnits == 1 ? 1 : 0);
    preview_size_ = new QComboBox;
    int preview_index = -1;
    for (int i = 0; i < int(std::size(kPreviewSizes)); ++i) {
        preview_size_->addItem(QString::number(kPreviewSizes[i]));
        if (kPreviewSizes[i] == preferences.PreviewBitmapSize)
            preview_index = i;
    }
    // A stored size that is not in the table, such as 600, is replaced in the settings too, not
    // just on screen. No slot is connected yet, so the store must be written here. Index 2 is the
    // place of 512 in the table.
    if (preview_index < 0) {
        preferences.PreviewBitmapSize = kFallbackPreviewSize;
        preview_index = 2;
    }
    preview_size_->setCurrentIndex(preview_index);
    language_ = new QComboBox;
    language_->addItem("English");
    for (const qt::Language& language : qt::kLanguages)
        language_->addItem(language.name);
    const QString stored = qt::stored_language();
    // The language is matched by its shown name. In a box that cannot be edited, setCurrentText
    // ignores a name that is not listed, which leaves the first entry, English, selected.
    language_->setCurrentText(stored.isEmpty() ? "English" : stored);
    first_row->addWidget(new QLabel(tr("Units")), 0, 0);
    first_row->addWidget(units_, 0, 1);
    first_row->addWidget(new QLabel(tr("Preview size")), 0, 2);
    first_row->addWidget(preview_size_, 0, 3);
    first_row->addWidget(new QLabel(tr("Language")), 0, 4);
    first_row->addWidget(language_, 0, 5);
    layout->addLayout(first_row);

    auto* thumbnails = check_box(tr("Use thumbnails from Images' pane"), preferences.DoUseThumbnails);
    auto* alpha = check_box(tr("Use alpha channels in PSD-files"), preferences.DoUseAlpha);
    auto* offline = check_box(tr("Set Profiles Sorbin offline"), preferences.DoNotUpdateProfilesIndices);
    auto* lock_zoom = check_box(tr("Lock zoom while adding pages"), preferences.DoLockZoomWhenAddingPages);
    // The setting says "hide" and the box says "enable", so the value is negated here and again in
    // OnHideVokTemplates.
    auto* vok_templates = check_box(tr("Enable Templates for V.O.K."), !preferences.HideTemplatesForVok);
    auto* clear = check_box(tr("Clear canvas after submitting job to print"), preferences.ClearPagesAfterPrint);
    clear->setToolTip(tr("Remove all opened images and additional pages after submitting job to the queuedeck"));
    for (QCheckBox* box : {thumbnails, alpha, offline, lock_zoom, vok_templates, clear})
        layout->addWidget(box);

    compensation_ = new QGroupBox(tr("Use printer compensation"));
    compensation_->setCheckable(true);
    auto* form = new QFormLayout(compensation_);
    compensation_x_ = new QLineEdit;
    compensation_y_ = new QLineEdit;
    for (QLineEdit* field : {compensation_x_, compensation_y_}) {
        auto* validator = new QDoubleValidator(-10.0, 10.0, 3, field);
        // Standard notation keeps out exponent forms such as 1e1.
        validator->setNotation(QDoubleValidator::StandardNotation);
        field->setValidator(validator);
    }
    form->addRow(tr("X:"), compensation_x_);
    form->addRow(tr("Y:"), compensation_y_);
    layout->addWidget(compensation_);
    layout->addStretch();
    ShowCompensation();

    connect(units_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CGeneralPreferences::UnitsChanged);
    connect(preview_size_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CGeneralPreferences::PreviewSizeChanged);
    connect(language_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CGeneralPreferences::OnLanguageChange);
    connect(thumbnails, &QCheckBox::toggled, this, &CGeneralPreferences::UseThumbnailsToggled);
    connect(alpha, &QCheckBox::toggled, this, &CGeneralPreferences::UseAlphaToggled);
    connect(offline, &QCheckBox::toggled, this, &CGeneralPreferences::ProfilesSorbinOfflineToggled);
    connect(lock_zoom, &QCheckBox::toggled, this, &CGeneralPreferences::LockZoomToggled);
    connect(vok_templates, &QCheckBox::toggled, this, &CGeneralPreferences::OnHideVokTemplates);
    connect(clear, &QCheckBox::toggled, this, &CGeneralPreferences::OnClearAfterPrint);
    connect(compensation_, &QGroupBox::toggled, this, &CGeneralPreferences::UseGlobalCompensationToggled);
    connect(compensation_x_, &QLineEdit::editingFinished, this, &CGeneralPreferences::GlobalCompensationXChanged);
    connect(compensation_y_, &QLineEdit::editingFinished, this, &CGeneralPreferences::GlobalCompensationYChanged);
}

// The order matters: the new unit is stored first because ShowCompensation reads it from the
// store. A compensation of 1 inch then changes from 1.000 to 2.540 when centimetres are chosen.
// The callback runs last and is skipped if none was set.
void CGeneralPreferences::UnitsChanged(int inNewIndex)
{
    store_.Preferences.MeasurementUnits = inNewIndex;
    // The fields hold lengths in the unit they were shown in: they must show the new one before anything reads them.
    ShowCompensation();
    if (units_changed_)
        units_changed_();
}

void CGeneralPreferences::PreviewSizeChanged(int inNewIndex)
{
    // A combo box reports -1 when it has no current entry; the check keeps such an index from
    // reading outside the table.
    if (inNewIndex >= 0 && inNewIndex < int(std::size(kPreviewSizes)))
        store_.Preferences.PreviewBitmapSize = kPreviewSizes[inNewIndex];
}

void CGeneralPreferences::UseThumbnailsToggled(bool inNewVal)
{
    store_.Preferences.DoUseThumbnails = inNewVal;
}

void CGeneralPreferences::UseAlphaToggled(bool inNewVal)
{
    store_.Preferences.DoUseAlpha = inNewVal;
}

void CGeneralPreferences::ProfilesSorbinOfflineToggled(bool inNewVal)
{
    store_.Preferences.DoNotUpdateProfilesIndices = inNewVal;
}

void CGeneralPreferences::LockZoomToggled(bool inNewVal)
{
    store_.Preferences.DoLockZoomWhenAddingPages = inNewVal;
}

void CGeneralPreferences::OnLanguageChange(int)
{
    qt::show_information(window()->parentWidget(), tr("Language change"),
                         tr("Please restart Orvalestra applications for changes to take place."));
    // The name is stored, not the index, since the constructor looks the language up by its text.
    qt::store_language(language_->currentText());
}

// A ticked box arrives as true, so false is stored as the hide flag, and the host gets that same
// negated value.
void CGeneralPreferences::OnHideVokTemplates(bool in)
{
    store_.Preferences.HideTemplatesForVok = !in;
    host_.TemplatesForVokChanged(!in);
}

void CGeneralPreferences::OnClearAfterPrint(bool inNewVal)
{
    store_.Preferences.ClearPagesAfterPrint = inNewVal;
}

void CGeneralPreferences::UseGlobalCompensationToggled(bool inNewVal)
{
    // The setting is a number: 1 or 0 is written, while ShowCompensation takes any value but 0 as
    // on.
    store_.PrintSetup.DoUseGlobalCompensation = inNewVal ? 1 : 0;
}

void CGeneralPreferences::GlobalCompensationXChanged()
{
    bool ok = false;
    // The text is parsed with the widget's locale, the one ShowCompensation formats with, so the
    // decimal separator matches. Text that does not parse leaves the stored value as it was.
    const double value = locale().toDouble(compensation_x_->text(), &ok);
    if (ok)
        store_.PrintSetup.GlobalCompensationX = UserUnitsToInches(value, store_.Preferences.Units());
}

void CGeneralPreferences::GlobalCompensationYChanged()
{
    bool ok = false;
    const double value = locale().toDouble(compensation_y_->text(), &ok);
    // The number is taken to be in the stored unit: 2.54 with centimetres selected is stored as 1
    // inch.
    if (ok)
        store_.PrintSetup.GlobalCompensationY = UserUnitsToInches(value, store_.Preferences.Units());
}

// Reads the print setup afresh on each call, so it also serves when the setup changes elsewhere.
void CGeneralPreferences::ShowCompensation()
{
    const CPrintSetup& setup = store_.PrintSetup;
    const DisplayUnit unit = store_.Preferences.Units();
    // Without the blocker, setChecked could run UseGlobalCompensationToggled and write to the
    // store while it is only being shown. The fields need none, because setText does not emit
    // editingFinished.
    const QSignalBlocker blocker(compensation_);
    compensation_->setChecked(setup.DoUseGlobalCompensation != 0);
    compensation_x_->setText(locale().toString(InchesToUserUnits(setup.GlobalCompensationX, unit), 'f', 3));
    compensation_y_->setText(locale().toString(InchesToUserUnits(setup.GlobalCompensationY, unit), 'f', 3));
}

} // namespace ov::app
