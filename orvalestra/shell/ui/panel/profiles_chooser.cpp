/*
 * Offers printer profiles on three tabs: by name, from the local list, and from the stored
 * favourites. The tabs do not know each other; CProfilesChooser joins them by signals, so that a
 * profile activated on the name or favourites tab is passed to the local list, and a favourite
 * added elsewhere refills the favourites. Applying a favourite also sets its medium and quality in
 * the print setup and the printer state.
 */
#include "shell/ui/panel/profiles_chooser.h"

#include "colour/model/icc_entity.h"
#include "colour/ui/add_fav_profile_dlg.h"
#include "colour/ui/choose_profile_by_name.h"
#include "colour/ui/local_profiles_widget.h"
#include "platform/paths.h"
#include "printing/model/printer_state.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ov::app {

namespace {

constexpr int kListStretch = 10;

void SetCompactLayout(QLayout& layout)
{
    layout.setContentsMargins(2, 2, 2, 2);
    layout.setSpacing(2);
}

} // namespace

// A row of the list has the same index as its entry in FavoriteProfiles, and the slots below rely
// on it. Whatever changes that list has to refill this one.
CChooseProfileByFav::CChooseProfileByFav(ProgramContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("CChooseProfileByFav"));
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    list_ = new QListWidget(this);
    list_->setFixedHeight(kListHeight);
    list_->setAlternatingRowColors(true);
    apply_ = new QPushButton(tr("Apply"), this);
    delete_ = new QPushButton(tr("Delete"), this);
    // Inside a dialog an auto-default button could be pressed by the Enter key.
    for (QPushButton* button : {apply_, delete_}) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
    auto* layout = new QVBoxLayout(this);
    SetCompactLayout(*layout);
    layout->addWidget(list_, kListStretch);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apply_, 1, Qt::AlignRight);
    buttons->addWidget(delete_, 1, Qt::AlignLeft);
    layout->addLayout(buttons);

    connect(apply_, &QPushButton::clicked, this, &CChooseProfileByFav::OnApplyButton);
    connect(delete_, &QPushButton::clicked, this, &CChooseProfileByFav::OnDeleteButton);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CChooseProfileByFav::OnItemDoubleClicked);
}

// Rebuilds the rows from the settings and drops the selection, so after a delete no row is current
// until the user picks one.
void CChooseProfileByFav::RestoreSettingsForPrinter()
{
    list_->clear();
    list_->setEnabled(true);
    apply_->setEnabled(true);
    delete_->setEnabled(true);
    for (const SFavoriteProfile& favourite : context_.settings.PrintSetup.FavoriteProfiles)
        list_->addItem(favourite.nickname);
}

// Stores the favourite's medium and quality around the activation of its profile, then brings the
// printer state and the quality display into line.
void CChooseProfileByFav::OnApplyButton()
{
    CPrintSetup& setup = context_.settings.PrintSetup;
    const int row = list_->currentRow();
    // With no row selected currentRow() is -1.
    if (row < 0 || row >= setup.FavoriteProfiles.size())
        return;
    // A copy, because slots run by the signal below could change the list while its values are
    // still needed.
    const SFavoriteProfile favourite = setup.FavoriteProfiles[row];
    const QString path = QFileInfo(QString::fromStdString((data_root() / "color").string()) + '/' + favourite.file_name)
                             .absoluteFilePath();
    // A missing profile file ends the call before the setup is touched.
    if (!QFileInfo::exists(path))
        return;
    // Without a printer state the list is empty and the quality becomes 0. With four qualities, an
    // unknown name gives 4, one past the last index.
    const QStringList qualities = context_.printer_state ? context_.printer_state->GetQualityNames() : QStringList();
    // A quality the printer does not offer selects none.
    const int quality = qualities.contains(favourite.quality) ? static_cast<int>(qualities.indexOf(favourite.quality))
                                                              : static_cast<int>(qualities.size());
    // Set before the signal too, so that the slots it runs already find the favourite's medium and
    // quality.
    setup.MediaName = favourite.media_name;
    setup.QualityChosen = quality;
    emit SignalActivateProfile(path);
    // The profile's activation may have chosen another medium and quality.
    setup.MediaName = favourite.media_name;
    setup.QualityChosen = quality;
    // The printer state keeps a quality index of its own, which has to match the setup before the
    // display is reset.
    if (context_.printer_state)
        context_.printer_state->SetCurrentQualityIndex(quality);
    if (qualityReset_)
        qualityReset_();
}

// Removes the entry from the settings first, then rebuilds the rows from them, which keeps the
// indexes in step.
void CChooseProfileByFav::OnDeleteButton()
{
    QList<SFavoriteProfile>& favourites = context_.settings.PrintSetup.FavoriteProfiles;
    const int row = list_->currentRow();
    if (row < 0 || row >= favourites.size())
        return;
    favourites.removeAt(row);
    RestoreSettingsForPrinter();
}

// Opens the editor on the entry with the row's index; the list is refilled only if the dialog was
// accepted, as the nickname may be new.
void CChooseProfileByFav::OnItemDoubleClicked(QListWidgetItem* item)
{
    const int row = item ? list_->row(item) : -1;
    if (row < 0 || row >= context_.settings.PrintSetup.FavoriteProfiles.size())
        return;
    CAddFavProfileDlg editor(context_, window());
    editor.SetFavorite(row);
    if (editor.exec() == QDialog::Accepted)
        RestoreSettingsForPrinter();
}

// Adding a page to the tab widget makes it the page's Qt parent, which is how `local` comes to
// belong to the chooser and why the online page needs no parent here.
CProfilesChooser::CProfilesChooser(ProgramContext& context, CLocalProfilesWidget& local, QWidget* parent)
    : QWidget(parent), context_(context), local_(local)
{
    setObjectName(QStringLiteral("CProfilesChooser"));
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    tabs_ = new QTabWidget(this);
    online_ = new CChooseProfileByName(context_);
    favourites_ = new CChooseProfileByFav(context_, this);
    tabs_->addTab(online_, tr("Profile Sorbin"));
    tabs_->addTab(&local_, tr("Choose by profile"));
    tabs_->addTab(favourites_, tr("Favorites"));
    tabs_->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(this);
    SetCompactLayout(*layout);
    layout->addWidget(tabs_);

    // Favourites added on the local or the online tab reach the favourites list through the same
    // refill.
    connect(&local_, &CLocalProfilesWidget::SignalFavAdded, favourites_,
            &CChooseProfileByFav::RestoreSettingsForPrinter);
    connect(favourites_, &CChooseProfileByFav::SignalActivateProfile, &local_,
            &CLocalProfilesWidget::SlotActivateProfile);
    // Downloads and activations from the online tab both end in the local list.
    connect(online_, &CChooseProfileByName::SignalProfileDownloaded, &local_,
            &CLocalProfilesWidget::SlotInjectDLProfile);
    connect(online_, &CChooseProfileByName::SignalActivateProfile, &local_, &CLocalProfilesWidget::SlotActivateProfile);
    connect(online_, &CChooseProfileByName::SignalFavAdded, favourites_,
            &CChooseProfileByFav::RestoreSettingsForPrinter);
}

// An index built for another printer type is ignored, and so is any report while there is no
// profile catalogue.
void CProfilesChooser::SlotOnIndicesBuilt(int inPrinterType)
{
    if (context_.profiles && inPrinterType == context_.profiles->CurrentPrinterType())
        online_->IndicesBuilt();
}

} // namespace ov::app
