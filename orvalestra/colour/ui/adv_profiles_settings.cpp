/*
 * Keeps the page of default profiles in step with the catalogue and the print setup. A choice by
 * the user notifies the catalogue, which reads the new value through the getters; the page itself
 * holds the setup as const and never writes it. Boxes are also set by a refill, by a change of
 * printer and by a saved job, and these paths differ in whether signals are blocked and who
 * notifies. Because refills can reorder the items, profile choices are carried by text and not by
 * position. The printer profile decides whether the colorize box can be used.
 */
#include "colour/ui/adv_profiles_settings.h"

#include "colour/core/profile_folder.h"
#include "colour/model/icc_entity.h"
#include "colour/ui/profile_box.h"
#include "formats/printer_types.h"
#include "printing/records/print_setup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ov::app {
namespace {

// ICC signatures have four characters, hence the blank in 'RGB '. Comparing them as numbers needs
// a compiler that packs the first character into the highest byte, which makes 'prtr' 0x70727472.
constexpr std::uint32_t kPrinterClass = 'prtr';
constexpr std::uint32_t kRgbSpace = 'RGB ';

bool rgb_source(const CProfileInfo& p)
{
    return (p.kind & kProfileRgbSource) != 0;
}
// Each test rules out the ones before it, so a profile with several source bits lands in a single
// source box, with RGB taking precedence over CMYK and CMYK over gray.
bool cmyk_source(const CProfileInfo& p)
{
    return !rgb_source(p) && (p.kind & kProfileCmyk) != 0;
}
bool gray_source(const CProfileInfo& p)
{
    return !rgb_source(p) && !cmyk_source(p) && (p.kind & kProfileGray) != 0;
}

// With 4 items, 3 stays 3, while 4 and -1 become 0. An empty box also gives 0.
int valid_index(int value, int count)
{
    return value >= 0 && value < count ? value : 0;
}

} // namespace

CAdvProfilesSettings::CAdvProfilesSettings(CICCEntity& catalogue, const CPrintSetup& setup, QWidget* parent)
    : QWidget(parent), catalogue_(catalogue), setup_(setup)
{
    setObjectName(QStringLiteral("CAdvProfilesSettings"));
    const QString none = QString::fromLatin1(kNoProfile);

    auto* grayscale = new QGroupBox(tr("Grayscale setup:"), this);
    auto* grayscale_grid = new QGridLayout(grayscale);
    colorize_ = new QComboBox(grayscale);
    colorize_->addItem(none);
    grayscale_grid->addWidget(new QLabel(tr("Colorize profile:"), grayscale), 0, 0);
    grayscale_grid->addWidget(colorize_, 0, 1, 1, 4);

    auto* simulation = new QGroupBox(tr("Simulation setup:"), this);
    auto* simulation_form = new QFormLayout(simulation);
    proofer_ = new QComboBox(simulation);
    proofer_->addItem(none);
    prooferIntentBox_ = new QComboBox(simulation);
    // The item position is the intent value that is stored and handed to the catalogue, so the
    // order of these names must not change.
    prooferIntentBox_->addItems(Translated(IntentNames()));
    simulation_form->addRow(tr("Profile:"), proofer_);
    simulation_form->addRow(tr("Intent:"), prooferIntentBox_);

    auto* embedded = new QGroupBox(tr("Embedded profile action:"), this);
    auto* embedded_grid = new QGridLayout(embedded);
    embedded_ = new QComboBox(embedded);
    embedded_->addItems(Translated(EmbeddedActionNames()));
    embedded_grid->addWidget(embedded_, 0, 1, 1, 4);

    auto* missing = new QGroupBox(tr("Missing profiles/untagged TIF, JPG and PSD images:"), this);
    auto* missing_grid = new QGridLayout(missing);
    rgb_ = new QComboBox(missing);
    cmyk_ = new QComboBox(missing);
    gray_ = new QComboBox(missing);
    int row = 0;
    for (auto [label, box] : {std::pair{tr("RGB:"), rgb_}, {tr("CMYK:"), cmyk_}, {tr("Gray:"), gray_}}) {
        box->addItem(none);
        missing_grid->addWidget(new QLabel(label, missing), row, 0);
        missing_grid->addWidget(box, row++, 1, 1, 5);
    }

    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* group : {grayscale, simulation, embedded, missing})
        layout->addWidget(group);
    layout->addStretch();
    adjustSize();

    // The connections come last, since the first item added to each box changes its index and
    // would otherwise reach the catalogue during construction.
    const auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(rgb_, changed, this, &CAdvProfilesSettings::OnRGBProfile);
    connect(cmyk_, changed, this, &CAdvProfilesSettings::OnCMYKProfile);
    connect(gray_, changed, this, &CAdvProfilesSettings::OnGrayProfile);
    connect(embedded_, changed, this, &CAdvProfilesSettings::OnEmbedAction);
    connect(colorize_, changed, this, &CAdvProfilesSettings::OnColorizeProfile);
    connect(proofer_, changed, this, &CAdvProfilesSettings::OnProoferProfile);
    connect(prooferIntentBox_, changed, this, &CAdvProfilesSettings::OnProoferIntent);
    connect(&catalogue_, &CICCEntity::SignalPrinterProfileChanged, this,
            &CAdvProfilesSettings::SlotRespondToPrinterProfileChange);
}

// Looks the text up in the catalogue's present list on every call, so no record is cached here.
// "None" and an empty selection give a default record.
CProfileInfo CAdvProfilesSettings::profile_of(const QComboBox& box) const
{
    if (box.currentIndex() <= 0)
        return {};
    return ProfileOfText(catalogue_.LocalProfiles(), box.currentText());
}

CProfileInfo CAdvProfilesSettings::GetRGBProfile() const
{
    return profile_of(*rgb_);
}
CProfileInfo CAdvProfilesSettings::GetCMYKProfile() const
{
    return profile_of(*cmyk_);
}
CProfileInfo CAdvProfilesSettings::GetGrayProfile() const
{
    return profile_of(*gray_);
}
CProfileInfo CAdvProfilesSettings::GetColorizeProfile() const
{
    return profile_of(*colorize_);
}
CProfileInfo CAdvProfilesSettings::GetProoferProfile() const
{
    return profile_of(*proofer_);
}

// Private data settles the matter where it exists: such a profile must match the current printer
// type and print colour, and is turned down otherwise even if it is an RGB printer profile.
// Profiles without it qualify as RGB printer profiles, and then only if the caller asks for those.
bool CAdvProfilesSettings::colorize_candidate(const CProfileInfo& profile, bool plain_rgb_printers) const
{
    if (profile.hasPrivateData)
        return IsSamePrinterType(catalogue_.CurrentPrinterType(),
                                 static_cast<int>(profile.privateValues[kPrivatePrinterType])) &&
               (profile.kind & kPrintsColour) != 0;
    return plain_rgb_printers && profile.deviceClass == kPrinterClass && profile.colorSpace == kRgbSpace;
}

void CAdvProfilesSettings::select_stored_profiles()
{
    SelectProfileText(*rgb_, setup_.RGBProfile);
    SelectProfileText(*cmyk_, setup_.CMYKProfile);
    SelectProfileText(*gray_, setup_.GrayProfile);
    SelectProfileText(*proofer_, setup_.ProoferProfile);
    SelectProfileText(*colorize_, setup_.ColorizeProfile);
}

void CAdvProfilesSettings::PopulateCBs()
{
    const auto& profiles = catalogue_.LocalProfiles();
    FillProfileBox(*rgb_, profiles, rgb_source, ProfileOrder::Reversed);
    FillProfileBox(*cmyk_, profiles, cmyk_source, ProfileOrder::Reversed);
    FillProfileBox(*gray_, profiles, gray_source, ProfileOrder::Reversed);
    FillProfileBox(
        *proofer_, profiles, [](const CProfileInfo&) { return true; }, ProfileOrder::Reversed);
    // Passes false, so RGB printer profiles without private data are left out here, while
    // fill_proofer_and_colorize() lets them in.
    FillProfileBox(
        *colorize_, profiles, [this](const CProfileInfo& p) { return colorize_candidate(p, false); },
        ProfileOrder::Reversed);
    // A refill keeps what the print setup chose, so that the gathering's end does not leave every box on "None".
    select_stored_profiles();
}

// Uses the default order of FillProfileBox() where PopulateCBs() asks for the reversed one.
// Callers must select the stored choices again afterwards.
void CAdvProfilesSettings::fill_proofer_and_colorize()
{
    const auto& profiles = catalogue_.LocalProfiles();
    FillProfileBox(*proofer_, profiles, [](const CProfileInfo&) { return true; });
    FillProfileBox(*colorize_, profiles, [this](const CProfileInfo& p) { return colorize_candidate(p, true); });
}

void CAdvProfilesSettings::RestoreSettingsForPrinter()
{
    {
        // Stored values are shown silently; otherwise each assignment would run a slot and report
        // a choice to the catalogue halfway through the restore.
        const QSignalBlocker b1(embedded_), b2(rgb_), b3(cmyk_), b4(gray_), b5(colorize_), b6(proofer_),
            b7(prooferIntentBox_);
        // The colorize candidates depend on the printer type, so that box needs new items. The
        // RGB, CMYK and gray boxes have the same candidates for every printer and just get a new
        // selection.
        fill_proofer_and_colorize();
        // A stored value that no item has counts as the first item's, so that the catalogue reads what the box shows.
        embeddedAction_ = valid_index(setup_.EmbeddedProfileAction, embedded_->count());
        embedded_->setCurrentIndex(embeddedAction_);
        prooferIntent_ = valid_index(setup_.ProoferIntent, prooferIntentBox_->count());
        prooferIntentBox_->setCurrentIndex(prooferIntent_);
        select_stored_profiles();
    }
    // Runs after the blockers are gone, so that resetting the colorize box to "None" still reaches
    // the catalogue.
    SlotRespondToPrinterProfileChange();
}

// A file that gives no valid record is ignored. The record has to join the catalogue before the
// refill, which reads the catalogue's list.
void CAdvProfilesSettings::SlotInjectDLProfile(QString inProfName)
{
    const CProfileInfo record = ReadProfileRecord(inProfName.toStdString());
    if (!record.valid)
        return;
    catalogue_.AddProfile(record);
    fill_proofer_and_colorize();
    SelectProfileText(*proofer_, setup_.ProoferProfile);
    SelectProfileText(*colorize_, setup_.ColorizeProfile);
}

void CAdvProfilesSettings::SlotRespondToPrinterProfileChange()
{
    // The source set by SetPrinterProfileSource() takes precedence; the catalogue's profile serves
    // when none was set.
    const CProfileInfo printer = printerProfile_ ? printerProfile_() : catalogue_.GetPrinterProfile();
    if (printer.valid && ProfileFileHasGrayData(printer.path)) {
        colorize_->setEnabled(true);
        return;
    }
    colorize_->setEnabled(false);
    // If a profile was selected, this change runs OnColorizeProfile() and the catalogue hears of
    // it. Enabling the box later does not bring the earlier choice back.
    colorize_->setCurrentIndex(0);
}

// The result tells the caller whether to notify the catalogue. An empty path selects "None" if
// empty_resets is set and leaves the box alone if not.
bool CAdvProfilesSettings::select_job_profile(QComboBox& box, const QString& path, bool empty_resets)
{
    if (path.isEmpty()) {
        if (!empty_resets || box.currentIndex() == 0)
            return false;
        // The caller notifies the catalogue on true, so the box's own signal would be a second
        // notice.
        const QSignalBlocker blocker(box);
        box.setCurrentIndex(0);
        return true;
    }
    CProfileInfo record;
    record.SetPath(path.toStdString());
    record.ReadFromFile(record.path);
    const QString description = QString::fromStdString(record.description);
    // Without a description there is nothing to search for, and one that differs from the shown
    // text in case alone counts as already selected.
    if (description.isEmpty() || description.compare(box.currentText(), Qt::CaseInsensitive) == 0)
        return false;
    // The search starts at item 1, so a profile described as "None" is not mistaken for the item
    // at 0.
    return SelectProfileText(box, description, Qt::CaseInsensitive, 1);
}

void CAdvProfilesSettings::ApplyPrintSettings(const SavedJobColourSettings& settings)
{
    if (select_job_profile(*colorize_, settings.colorizeProfile, true))
        catalogue_.ColorizeProfileChanged();
    if (select_job_profile(*proofer_, settings.prooferProfile, true))
        catalogue_.ProoferProfileChanged();
    if (settings.prooferIntent != prooferIntentBox_->currentIndex()) {
        const QSignalBlocker blocker(prooferIntentBox_);
        // The field is set before the catalogue is told, because GetProoferIntent() returns the
        // field and not the box. A saved intent without an item, such as -1, becomes 0.
        prooferIntent_ = valid_index(settings.prooferIntent, prooferIntentBox_->count());
        prooferIntentBox_->setCurrentIndex(prooferIntent_);
        catalogue_.ProoferIntentChanged();
    }
    // For the three source boxes a job without a path keeps the present choice, whereas colorize
    // and proofer above go back to "None".
    if (select_job_profile(*rgb_, settings.rgbProfile, false))
        catalogue_.RGBProfileChanged();
    if (select_job_profile(*cmyk_, settings.cmykProfile, false))
        catalogue_.CMYKProfileChanged();
    if (select_job_profile(*gray_, settings.grayProfile, false))
        catalogue_.GrayProfileChanged();
    const int action = settings.applyEmbedded ? 1 : 0;
    // Both the field and the box are compared, so a difference in either one brings them together
    // again and notifies the catalogue.
    if (action != embeddedAction_ || embedded_->currentIndex() != action) {
        const QSignalBlocker blocker(embedded_);
        embeddedAction_ = action;
        embedded_->setCurrentIndex(action);
        catalogue_.EmbeddedActionChanged();
    }
}

// Runs for changes made by code as well as by the user, unless the box's signals are blocked.
void CAdvProfilesSettings::OnRGBProfile(int)
{
    catalogue_.RGBProfileChanged();
}
void CAdvProfilesSettings::OnCMYKProfile(int)
{
    catalogue_.CMYKProfileChanged();
}
void CAdvProfilesSettings::OnGrayProfile(int)
{
    catalogue_.GrayProfileChanged();
}
void CAdvProfilesSettings::OnEmbedAction(int inIndex)
{
    // Stored first, since the catalogue's way to the new value is GetEmbeddedAction(), which
    // returns this field.
    embeddedAction_ = inIndex;
    catalogue_.EmbeddedActionChanged();
}
void CAdvProfilesSettings::OnColorizeProfile(int)
{
    catalogue_.ColorizeProfileChanged();
}
void CAdvProfilesSettings::OnProoferProfile(int)
{
    catalogue_.ProoferProfileChanged();
}
void CAdvProfilesSettings::OnProoferIntent(int inIndex)
{
    prooferIntent_ = inIndex;
    catalogue_.ProoferIntentChanged();
}

} // namespace ov::app
