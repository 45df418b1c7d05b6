/*
 * Builds the tabbed preferences dialog and keeps three things in step for each default tint: the
 * widgets, the path in the store's print setup and the values read from that file, held in the
 * toning record. A choice comes in through Browse, a reload through UpdateFromPrintSetup, and both
 * end either in a full set of the three or in ClearWide or ClearNarrow, which empty them together.
 * The sharpening and shadow controls write to the print setup directly. Unit changes travel from
 * the General page through the dialog's own signal to the Pages page.
 */
#include "shell/ui/preferences/preferences_dialog.h"

#include "colour/ui/sharpening_controls.h"
#include "platform/paths.h"
#include "printing/model/printer_state.h"
#include "qt/messages.h"
#include "shell/records/default_toning.h"
#include "shell/records/global_settings.h"
#include "shell/ui/panel/shadow_slider.h"
#include "shell/ui/preferences/general_preferences.h"
#include "shell/ui/preferences/pages_preferences.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ov::app {

namespace {

QString folder_of_data(const char* name)
{
    return QString::fromStdString(data_folder(name).string());
}

} // namespace

CPreferencesDlg::CPreferencesDlg(CGlobalSettings& store, DefaultToning& toning, PreferencesHost& host,
                                 PreferencesPages pages, const PrinterState* printer_state, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      store_(store), toning_(toning), host_(host), printer_state_(printer_state)
{
    setWindowTitle(tr("Preferences"));
    setMinimumSize(640, 560);
    tabs_ = new QTabWidget;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);

    general_ = new CGeneralPreferences(store_, host_);
    pages_ = new CPagesPreferences(store_, host_);
    tabs_->addTab(general_, tr("General"));
    tabs_->addTab(pages_, tr("Pages"));
    if (pages.default_profiles)
        tabs_->addTab(pages.default_profiles, tr("Default Profiles"));
    if (pages.pdf_profiles)
        tabs_->addTab(pages.pdf_profiles, tr("PDF Color Spaces"));
    if (pages.intents)
        tabs_->addTab(pages.intents, tr("Default Intents"));
    tabs_->addTab(BuildDefaultParameters(), tr("Default Parameters"));
    // Every control writes its value at once, so there is nothing to confirm or undo: the dialog only closes.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Return in a field takes its value; it does not close the dialog.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    // The Close button has the reject role, so a click on it arrives as rejected; accepted would
    // not fire for it.
    connect(buttons, &QDialogButtonBox::rejected, this, &CPreferencesDlg::close);
    layout->addWidget(buttons);

    // The callback turns the General page's change into SignalUnitsChanged, so the Pages page and
    // outside listeners hear of it through the same signal.
    general_->SetUnitsChanged([this] { emit SignalUnitsChanged(); });
    connect(this, &CPreferencesDlg::SignalUnitsChanged, pages_, &CPagesPreferences::OnUnitsChanged);
}

CPreferencesDlg::~CPreferencesDlg() = default;

QWidget* CPreferencesDlg::BuildDefaultParameters()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    sharpening_ = new CSharpeningControls;
    // The panel is filled before its signal is connected, so showing the stored values at the
    // start cannot write them back to the store.
    ShowSharpening();
    connect(sharpening_, &CSharpeningControls::SignalParamsChanged, this,
            &CPreferencesDlg::SlotOnSharpeningParamsChanged);
    layout->addWidget(sharpening_);
    shadow_ = new CShadowSlider;
    shadow_->ShowValue(store_.PrintSetup.BlackPoint);
    shadow_->SetChosen([this](int value) { store_.PrintSetup.BlackPoint = value; });
    layout->addWidget(shadow_);

    // Builds one checkable group with a read-only path field and a button. The path parameter is a
    // reference to the member pointer, so the call itself sets wide_path_ or narrow_path_, while
    // the group comes back as the result.
    const auto tint_group = [&](const QString& title, QLineEdit*& path, auto browse, auto toggled) {
        auto* group = new QGroupBox(title);
        group->setCheckable(true);
        // This must come before the toggled connection below. setCheckable leaves the group
        // checked, so unchecking it emits toggled(false); with the slot connected, that would run
        // ClearWide or ClearNarrow while wide_ or narrow_ is not yet assigned, and would wipe the
        // stored path. The groups start empty until UpdateFromPrintSetup fills them.
        group->setChecked(false);
        auto* row = new QHBoxLayout(group);
        path = new QLineEdit;
        path->setReadOnly(true);
        auto* button = new QPushButton(tr("Browse..."));
        // Return in a field of the dialog must not open a file dialog.
        button->setAutoDefault(false);
        row->addWidget(path, 1);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, browse);
        connect(group, &QGroupBox::toggled, this, toggled);
        layout->addWidget(group);
        return group;
    };
    wide_ = tint_group(tr("Use Wide Gamut Tint"), wide_path_, &CPreferencesDlg::OnBrowseWide,
                       &CPreferencesDlg::OnToggledWide);
    narrow_ = tint_group(tr("Use Narrow Gamut Tint"), narrow_path_, &CPreferencesDlg::OnBrowseNarrow,
                         &CPreferencesDlg::OnToggledNarrow);
    layout->addStretch();
    return page;
}

// The stored radius decides whether the stored values count: 3 and 9 are accepted, while 0, 2 or
// 10 bring in both radius and magnitude from a fresh SharpeningParams. The on/off state comes from
// the store in either case.
void CPreferencesDlg::ShowSharpening()
{
    const CPrintSetup& setup = store_.PrintSetup;
    // A print setup that never had a default sharpening shows the panel's own start.
    if (setup.DefaultSharpeningRadius < 3 || setup.DefaultSharpeningRadius > 9)
        sharpening_->SetParams(setup.DefaultSharpeningOn, SharpeningParams().radius, SharpeningParams().magnitude);
    else
        sharpening_->SetParams(setup.DefaultSharpeningOn, setup.DefaultSharpeningRadius,
                               setup.DefaultSharpeningMagnitude);
}

void CPreferencesDlg::SlotOnSharpeningParamsChanged(bool isEnable, int inRadius, float inMagnitude)
{
    store_.PrintSetup.DefaultSharpeningOn = isEnable;
    store_.PrintSetup.DefaultSharpeningRadius = inRadius;
    store_.PrintSetup.DefaultSharpeningMagnitude = inMagnitude;
}

// Drops the wide-gamut choice everywhere: field, check mark, stored path and loaded flag. The
// blocker is needed because setChecked(false) on a checked group emits toggled, which would enter
// this method again through OnToggledWide. The other toning values stay in the record; only the
// flag marks them as not loaded.
void CPreferencesDlg::ClearWide()
{
    const QSignalBlocker blocker(wide_);
    wide_path_->clear();
    wide_->setChecked(false);
    store_.PrintSetup.DefaultWideGamut.clear();
    toning_.DefaultWideGamutToning.loaded = false;
}

// The counterpart of ClearWide; here a TintFlag of 0 marks the tints as unused.
void CPreferencesDlg::ClearNarrow()
{
    const QSignalBlocker blocker(narrow_);
    narrow_path_->clear();
    narrow_->setChecked(false);
    store_.PrintSetup.DefaultNarrowGamut.clear();
    toning_.DefaultNarrowGamutTints.TintFlag = 0;
}

// Reads into a local first, so a refused file leaves the toning record as it was and the caller
// decides whether to clear it. The path field and the store are also left to the caller.
bool CPreferencesDlg::ReadNarrow(const QString& path)
{
    STints tints;
    const TintScale scale = printer_state_ ? TintScaleOfPrinter(printer_state_->PrinterTypeCode()) : TintScale::Narrow;
    // A single tint for the whole ramp has no ranges: it is no narrow-gamut setting.
    if (!ReadNarrowGamutTints(tints, path, scale) || tints.RangeCount == 0)
        return false;
    tints.TintFlag = 1;
    toning_.DefaultNarrowGamutTints = tints;
    return true;
}

void CPreferencesDlg::OnBrowseWide()
{
    ChooseWideGamut(
        QFileDialog::getOpenFileName(this, tr("Choose Wide Gamut Settings"), folder_of_data("globaltoning")));
}

// The field and the store take the path only after the file has been read. An empty path or a
// refused file falls through to ClearWide, so cancelling the file dialog also drops an earlier
// choice; only the refused file gives a warning.
void CPreferencesDlg::ChooseWideGamut(const QString& path)
{
    if (!path.isEmpty()) {
        SGlobalToning toning;
        if (ReadTintsDocument(toning, path)) {
            toning.loaded = true;
            toning_.DefaultWideGamutToning = toning;
            wide_path_->setText(path);
            store_.PrintSetup.DefaultWideGamut = path;
            return;
        }
        qt::show_warning(this, tr("Error"), tr("Selected file contains no wide gamut settings"));
    }
    ClearWide();
}

void CPreferencesDlg::OnBrowseNarrow()
{
    ChooseNarrowGamut(QFileDialog::getOpenFileName(this, tr("Choose Narrow Gamut settings"), folder_of_data("tints")));
}

// Follows the same course as ChooseWideGamut, with ReadNarrow filling the toning record on
// success.
void CPreferencesDlg::ChooseNarrowGamut(const QString& path)
{
    if (!path.isEmpty()) {
        if (ReadNarrow(path)) {
            narrow_path_->setText(path);
            store_.PrintSetup.DefaultNarrowGamut = path;
            return;
        }
        qt::show_warning(this, tr("Error"), tr("Selected file contains no narrow gamut settings"));
    }
    ClearNarrow();
}

void CPreferencesDlg::OnToggledWide(bool isOn)
{
    if (!isOn)
        ClearWide();
}

void CPreferencesDlg::OnToggledNarrow(bool isOn)
{
    if (!isOn)
        ClearNarrow();
}

// The print setup keeps only the paths of the tint files, so their values are read again here, the
// narrow ones with the scale of the printer now current. A file that can no longer be read is
// treated like an empty path, without a warning, and its path is removed from the store too.
void CPreferencesDlg::UpdateFromPrintSetup()
{
    const CPrintSetup& setup = store_.PrintSetup;
    general_->ShowCompensation();
    shadow_->ShowValue(setup.BlackPoint);
    ShowSharpening();

    if (setup.DefaultWideGamut.isEmpty()) {
        ClearWide();
    } else {
        SGlobalToning toning;
        if (ReadTintsDocument(toning, setup.DefaultWideGamut)) {
            toning.loaded = true;
            toning_.DefaultWideGamutToning = toning;
            const QSignalBlocker blocker(wide_);
            wide_->setChecked(true);
            wide_path_->setText(setup.DefaultWideGamut);
        } else {
            ClearWide();
        }
    }

    if (setup.DefaultNarrowGamut.isEmpty()) {
        ClearNarrow();
    } else if (ReadNarrow(setup.DefaultNarrowGamut)) {
        const QSignalBlocker blocker(narrow_);
        narrow_->setChecked(true);
        narrow_path_->setText(setup.DefaultNarrowGamut);
    } else {
        ClearNarrow();
    }
}

} // namespace ov::app
