/*
 * Lists colour profiles for the current printer in a combo box, narrowed by five filter boxes, and
 * keeps the row shown apart from the profile applied. entries_ holds the records behind the rows,
 * index for index, so the two are refilled together. Moving through the box applies nothing:
 * apply_current sets applied_ and lets OnProfileChosen announce the profile and adjust the medium.
 * RestoreSettingsForPrinter is the exception and sets applied_ itself. The combo box's signals are
 * blocked while code refills it or moves its row.
 */
#include "colour/ui/local_profiles_widget.h"

#include "colour/core/profile_folder.h"
#include "colour/model/icc_entity.h"
#include "colour/ui/add_fav_profile_dlg.h"
#include "formats/printer_types.h"
#include "platform/paths.h"
#include "printing/model/latex_media_catalog.h"
#include "printing/model/printer_state.h"
#include "shell/records/program_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace ov::app {
namespace {

// These names are looked for in the profiles' descriptions when the stored profile is not in the
// list.
constexpr const char* kNoPaperProfile = "No Paper Profile Selected";
constexpr const char* kWellKnownRgb[] = {"Adobe 1998 (PRINT)", "Adobe RGB (1998)", "CIE RGB",
                                         "ColorMatch RGB",     "ProPhoto RGB",     "sRGB IEC61966-2.1"};
constexpr const char* kDefaultCmyk[] = {"3M Matchprint", "Euroscale_coated"};

bool same_text(const std::string& description, const char* name)
{
    return QString::fromStdString(description).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

CLocalProfilesWidget::CLocalProfilesWidget(CICCEntity& catalogue, ProgramContext& context, QWidget* parent)
    : QWidget(parent), catalogue_(catalogue), context_(context)
{
    setObjectName(QStringLiteral("LocalProfilesWidget"));
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Show only:"), this), 0, 0);
    photo_ = new QCheckBox(tr("Photo"), this);
    matte_ = new QCheckBox(tr("Matte"), this);
    hybrid_ = new QCheckBox(tr("Hybrid"), this);
    color_ = new QCheckBox(tr("Color"), this);
    gray_ = new QCheckBox(tr("Gray"), this);
    int column = 1;
    for (QCheckBox* box : {photo_, matte_, hybrid_, color_, gray_}) {
        // Ticked before the signals are connected below, so that building the page does not run
        // the filter five times.
        box->setChecked(true);
        grid->addWidget(box, 0, column++);
    }
    profiles_ = new QComboBox(this);
    grid->addWidget(profiles_, 1, 0, 1, 6);
    apply_ = new QPushButton(tr("Apply"), this);
    favorites_ = new QPushButton(tr("Add to Favorites"), this);
    for (QPushButton* button : {apply_, favorites_}) {
        // Inside a dialog a push button would otherwise answer the Enter key, and a profile could
        // be applied by accident.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    grid->addWidget(apply_, 2, 0, 1, 2);
    grid->addWidget(favorites_, 2, 2, 1, 3);
    grid->setRowStretch(3, 10);
    grid->setColumnStretch(6, 10);

    connect(photo_, &QCheckBox::stateChanged, this, &CLocalProfilesWidget::OnPhotoPaper);
    connect(matte_, &QCheckBox::stateChanged, this, &CLocalProfilesWidget::OnMattePaper);
    connect(hybrid_, &QCheckBox::stateChanged, this, &CLocalProfilesWidget::OnHybridPaper);
    connect(color_, &QCheckBox::stateChanged, this, &CLocalProfilesWidget::OnColorPaper);
    connect(gray_, &QCheckBox::stateChanged, this, &CLocalProfilesWidget::OnGrayPaper);
    connect(apply_, &QPushButton::clicked, this, &CLocalProfilesWidget::OnApplyButton);
    connect(favorites_, &QPushButton::clicked, this, &CLocalProfilesWidget::OnFavButton);
}

// Moves the box back to the applied profile without applying it again. The path decides, as two
// files may carry the same description. With nothing applied, or with the profile filtered out,
// the box shows no row.
void CLocalProfilesWidget::reselect_applied()
{
    const QSignalBlocker blocker(profiles_);
    int index = -1;
    if (applied_)
        for (std::size_t i = 0; i < entries_.size() && index < 0; ++i)
            if (entries_[i].path == applied_->path)
                index = static_cast<int>(i);
    profiles_->setCurrentIndex(index);
}

// Rebuilds the rows from the catalogue and the filter. It leaves applied_ alone and emits nothing,
// so a filter can be changed without changing how the printer prints.
void CLocalProfilesWidget::PopulateProfilesComboBox()
{
    const int printer_type = catalogue_.CurrentPrinterType();
    {
        const QSignalBlocker blocker(profiles_);
        entries_.clear();
        profiles_->clear();
        for (const CProfileInfo& profile : catalogue_.LocalProfiles()) {
            // A profile without private data is kept for any printer and any filter. The others
            // must fit the printer type and share a bit with the filter in both groups: one whose
            // only ink class is matte goes when Matte is unticked, even while Color stays ticked.
            const bool keep =
                !profile.hasPrivateData ||
                (IsSamePrinterType(printer_type, static_cast<int>(profile.privateValues[kPrivatePrinterType])) &&
                 (profile.kind & filter_ & kInkGroup) != 0 && (profile.kind & filter_ & kColourGroup) != 0);
            if (!keep)
                continue;
            // The record and its row are added as a pair, which keeps the row number valid as an
            // index into entries_.
            entries_.push_back(profile);
            profiles_->addItem(QString::fromStdString(profile.description));
        }
    }
    // The applied profile stays applied whatever the filter shows; the box shows it while the filter lets it.
    reselect_applied();
}

int CLocalProfilesWidget::default_rgb_index() const
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (same_text(entries_[i].description, kNoPaperProfile))
            return static_cast<int>(i);
    // The order of the rows decides here, not the order of the names: with "sRGB IEC61966-2.1" in
    // row 2 and "Adobe RGB (1998)" in row 5, row 2 is taken.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        for (const char* name : kWellKnownRgb)
            if (same_text(entries_[i].description, name))
                return static_cast<int>(i);
    return -1;
}

// The counterpart of default_rgb_index for a list that comes from the medium. It also returns the
// first fitting row, or -1.
int CLocalProfilesWidget::default_cmyk_index() const
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        for (const char* name : kDefaultCmyk)
            if (same_text(entries_[i].description, name))
                return static_cast<int>(i);
    return -1;
}

// Brings list, filter boxes and applied profile into line with the current printer. It looks for
// the stored profile first, then once more with all filters on, then for a default, and in the end
// applies none.
void CLocalProfilesWidget::RestoreSettingsForPrinter()
{
    CPrintSetup& setup = context_.settings.PrintSetup;
    PrinterState* printer = context_.printer_state;
    const QString printer_folder =
        QString::fromStdString(GetPrinterFolder(context_.settings.GetCurrentPrinter().toStdString()).string()) + '/';
    // If the printer's catalogue has a profile path for the medium, the rows come from the medium
    // and not from the filter, so the filter boxes are disabled.
    const bool media_mode = printer && !printer->Catalogue().MediumProfilePath(printer_folder).isEmpty();
    for (QCheckBox* box : {photo_, matte_, hybrid_, color_, gray_})
        box->setEnabled(!media_mode);

    if (!media_mode) {
        PopulateProfilesComboBox();
    } else {
        const QSignalBlocker blocker(profiles_);
        entries_.clear();
        profiles_->clear();
        entries_ = printer->Catalogue().MediumProfiles(printer_folder, printer->CurrentInksetIndex(),
                                                       catalogue_.LocalProfiles());
        for (const CProfileInfo& profile : entries_)
            profiles_->addItem(QString::fromStdString(profile.description));
        // The medium's first profile replaces the stored name, so the search below ends at row 0.
        // An empty list leaves the stored name as it was.
        if (!entries_.empty())
            setup.PrinterProfile = QString::fromStdString(entries_.front().description);
    }

    const QSignalBlocker blocker(profiles_);
    // Asked twice, as the rows may be refilled between the calls.
    const auto stored_index = [&] {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (QString::fromStdString(entries_[i].description).compare(setup.PrinterProfile, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    };
    int index = stored_index();
    // With all filters already on, a refill would bring no further rows, so it is skipped.
    if (index < 0 && !media_mode && filter_ != kAllProfiles) {
        // The filter narrows the view only: the printer's own profile is shown again, not replaced by a default.
        EnableAllProfilesCombinations();
        index = stored_index();
    }
    if (index < 0)
        index = media_mode ? default_cmyk_index() : default_rgb_index();
    if (index < 0) {
        // Another printer's profile must not stay applied for this one.
        applied_.reset();
        profiles_->setCurrentIndex(-1);
        return;
    }
    profiles_->setCurrentIndex(index);
    // Set directly and not through apply_current, so that a change of printer neither calls
    // PrinterProfileChanged nor picks a new medium.
    applied_ = entries_[static_cast<std::size_t>(index)];
    emit PrinterProfileSelected(QString::fromStdString(applied_->description));
}

// Applies the row shown. applied_ is set before anything is announced, so a refill started by a
// listener selects the new profile again. Without a valid row the applied profile is cleared, and
// OnProfileChosen returns without a signal.
void CLocalProfilesWidget::apply_current()
{
    const int index = profiles_->currentIndex();
    if (index >= 0 && index < static_cast<int>(entries_.size()))
        applied_ = entries_[static_cast<std::size_t>(index)];
    else
        applied_.reset();
    OnProfileChosen(index);
}

void CLocalProfilesWidget::OnProfileChosen(int inIndex)
{
    if (inIndex < 0 || inIndex >= static_cast<int>(entries_.size()))
        return;
    // The plain description goes out first. If the index knows the file, its summary follows in a
    // second signal at the end.
    emit PrinterProfileSelected(profiles_->currentText());
    catalogue_.PrinterProfileChanged();
    const CProfileInfo& chosen = entries_[static_cast<std::size_t>(inIndex)];
    const CProfileIndexEntry entry = catalogue_.FindIndexEntryByFileName(QString::fromStdString(chosen.fileName));
    // Without an index entry there is no thickness to find a medium by, so the current medium
    // stays.
    if (entry.PATH.empty())
        return;
    CPrintSetup& setup = context_.settings.PrintSetup;
    const QString media = QString::fromUtf8(MediaDisplayName(catalogue_.CurrentPrinterType(), entry.THICKNESS).data());
    setup.MediaName = media;
    // The setup has the medium's name by now, with or without a printer state. The page setup is
    // announced, and the medium's switches are kept, only if SetChosenMediaName returns true.
    if (PrinterState* printer = context_.printer_state) {
        if (printer->SetChosenMediaName(media)) {
            printer->NotifyPageSetupChanged();
            printer->Catalogue().KeepMediumSwitches(setup.ExtraParameters);
        }
    }
    emit PrinterProfileSelected(QString::fromStdString(entry.Summary()));
}

void CLocalProfilesWidget::OnApplyButton()
{
    // Without a current item (an empty list, or a filter that hides the applied profile) nothing changes.
    if (profiles_->currentIndex() >= 0)
        apply_current();
}

// Works on the row shown, which need not be the applied profile.
void CLocalProfilesWidget::OnFavButton()
{
    const int index = profiles_->currentIndex();
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return;
    // A copy, because the dialog below runs an event loop in which entries_ could be refilled.
    const CProfileInfo profile = entries_[static_cast<std::size_t>(index)];
    CAddFavProfileDlg dialog(context_, this);
    dialog.SetFromLocalProfile(profile);
    // The medium is preselected only when the index knows the file; otherwise the dialog opens
    // without that step.
    if (const CProfileIndexEntry entry = catalogue_.FindIndexEntryByFileName(QString::fromStdString(profile.fileName));
        !entry.PATH.empty()) {
        const std::string_view medium = MediaDisplayName(catalogue_.CurrentPrinterType(), entry.THICKNESS);
        dialog.SelectMediaName(QString::fromUtf8(medium.data(), static_cast<int>(medium.size())));
    }
    if (dialog.exec() == QDialog::Accepted)
        emit SignalFavAdded();
}

// Each group must keep one ticked box, since a profile with private data needs a bit from both
// groups to be listed. `others` are the remaining boxes of the group that `box` belongs to.
void CLocalProfilesWidget::on_filter(QCheckBox& box, std::uint32_t bit, int state,
                                     std::initializer_list<QCheckBox*> others)
{
    if (state == Qt::Unchecked) {
        if (std::none_of(others.begin(), others.end(), [](QCheckBox* other) { return other->isChecked(); })) {
            // The last ticked box springs back. This call enters the slot again with the checked
            // state, which refills the list, so nothing is left to do here and the bit was never
            // cleared.
            box.setChecked(true);
            return;
        }
        filter_ &= ~bit;
    } else if (state == Qt::Checked) {
        filter_ |= bit;
    }
    PopulateProfilesComboBox();
}

void CLocalProfilesWidget::OnPhotoPaper(int inState)
{
    on_filter(*photo_, kInkClassPhoto, inState, {matte_, hybrid_});
}
void CLocalProfilesWidget::OnMattePaper(int inState)
{
    on_filter(*matte_, kInkClassMatte, inState, {photo_, hybrid_});
}
void CLocalProfilesWidget::OnHybridPaper(int inState)
{
    on_filter(*hybrid_, kInkClassHybrid, inState, {photo_, matte_});
}
void CLocalProfilesWidget::OnColorPaper(int inState)
{
    // Color and Gray guard each other and form a group apart from Photo, Matte and Hybrid.
    on_filter(*color_, kPrintsColour, inState, {gray_});
}
void CLocalProfilesWidget::OnGrayPaper(int inState)
{
    on_filter(*gray_, kPrintsGray, inState, {color_});
}

void CLocalProfilesWidget::EnableAllProfilesCombinations()
{
    {
        // Blocked so that five ticks do not cause a refill each. As the slots stay silent, filter_
        // is set by hand below and the list is refilled once.
        const QSignalBlocker b1(photo_), b2(matte_), b3(hybrid_), b4(color_), b5(gray_);
        for (QCheckBox* box : {photo_, matte_, hybrid_, color_, gray_})
            box->setChecked(true);
    }
    filter_ = kAllProfiles;
    PopulateProfilesComboBox();
}

// Applies a profile given by its path: the text is compared with the entries' paths, not with
// their descriptions. The filter is opened first, as it might hide the profile. A path that no row
// has clears the applied profile.
void CLocalProfilesWidget::SlotActivateProfile(QString inProfName)
{
    EnableAllProfilesCombinations();
    const std::string wanted = inProfName.toStdString();
    int index = -1;
    for (std::size_t i = 0; i < entries_.size() && index < 0; ++i)
        if (entries_[i].path == wanted)
            index = static_cast<int>(i);
    {
        const QSignalBlocker blocker(profiles_);
        profiles_->setCurrentIndex(index);
    }
    apply_current();
}

void CLocalProfilesWidget::SlotInjectDLProfile(QString inProfName)
{
    EnableAllProfilesCombinations();
    // "sRGB" in any case stands for the catalogue's own default profile; other text goes to
    // ReadProfileRecord as it is.
    if (inProfName.compare(QLatin1String("sRGB"), Qt::CaseInsensitive) == 0)
        inProfName = catalogue_.GetDefaultSRGBProfile();
    const CProfileInfo record = ReadProfileRecord(inProfName.toStdString());
    // A record that is not valid leaves the applied profile in place, though the filter has been
    // opened by now.
    if (!record.valid)
        return;
    // The catalogue must have the record before the refill, which reads its rows from there.
    catalogue_.AddProfile(record);
    PopulateProfilesComboBox();
    {
        const QSignalBlocker blocker(profiles_);
        profiles_->setCurrentIndex(
            profiles_->findText(QString::fromStdString(record.description), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    apply_current();
}

// Returns 0 if the profile was applied already, so that it is not announced again, and 1
// otherwise, also when no row has the path. In that last case the applied profile stays, unlike in
// SlotActivateProfile.
int CLocalProfilesWidget::SelectProfileByPath(const QString& path)
{
    EnableAllProfilesCombinations();
    const std::string wanted = path.toStdString();
    if (applied_ && applied_->path == wanted) {
        // Opening the filter may have changed the rows, and the user may have moved the box, so
        // its row is set again.
        reselect_applied();
        return 0;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].path == wanted) {
            {
                const QSignalBlocker blocker(profiles_);
                profiles_->setCurrentIndex(static_cast<int>(i));
            }
            apply_current();
            break;
        }
    }
    return 1;
}

// Files added earlier are removed first, so the new paths replace them instead of joining them.
// The combo box is not refilled by this method itself.
void CLocalProfilesWidget::AddProfileFiles(const QStringList& paths)
{
    catalogue_.RemoveAddedProfiles();
    catalogue_.AddProfileFiles(paths);
}

// Searches the whole catalogue, so a profile that the filter hides is found too. The description
// must match in case, the first match wins, and no match gives an empty record.
CProfileInfo CLocalProfilesWidget::GetProfileByName(const QString& description) const
{
    const std::string wanted = description.toStdString();
    for (const CProfileInfo& profile : catalogue_.LocalProfiles())
        if (profile.description == wanted)
            return profile;
    return {};
}

} // namespace ov::app
