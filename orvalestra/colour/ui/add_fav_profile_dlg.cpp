/*
 * Fills a form for one favourite and writes it back into the favourites of the print settings. One
 * of the three Set... methods loads the fields from a stored favourite, an index entry or a local
 * profile, and accept() builds the record from whatever the fields then hold. editIndex_ links the
 * two ends: a list position means replace, -1 means append. What the media and quality boxes offer
 * depends on the current printer, so a printer state that is absent leaves them with little or
 * nothing to choose from.
 */
#include "colour/ui/add_fav_profile_dlg.h"

#include "colour/core/profile_index.h"
#include "colour/core/profile_info.h"
#include "colour/model/icc_entity.h"
#include "colour/records/media_names_for_model.h"
#include "formats/printer_types.h"
#include "printing/model/printer_state.h"
#include "shell/records/global_settings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace ov::app {

namespace {

constexpr int kMinimumWidth = 350;
constexpr int kFeedFieldWidth = 50;
constexpr int kWideColumnStretch = 100;

} // namespace

CAddFavProfileDlg::CAddFavProfileDlg(ProgramContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setMinimumWidth(kMinimumWidth);
    setWindowTitle(tr("Add profile to Favorites"));
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    nickname_ = new QLineEdit;
    profile_ = new QLineEdit;
    // The user cannot type here: the Set... methods put the file name in, and accept() reads it
    // back from this field.
    profile_->setEnabled(false);
    media_ = new QComboBox;
    quality_ = new QComboBox;
    feed_ = new QSlider(Qt::Horizontal);
    feed_->setRange(-kFeedLimit, kFeedLimit);
    feed_->setValue(0);
    QSizePolicy slider_policy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    slider_policy.setHeightForWidth(false);
    feed_->setSizePolicy(slider_policy);
    feedEdit_ = new QLineEdit(QStringLiteral("0"));
    feedEdit_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    feedEdit_->setMaximumWidth(kFeedFieldWidth);
    feedEdit_->setAlignment(Qt::AlignCenter);
    // The validator still lets unfinished input such as an empty field or a lone "-" through,
    // which is why FeedAdjEdited() has to cope with text that is no number.
    feedEdit_->setValidator(new QIntValidator(-kFeedLimit, kFeedLimit, feedEdit_));

    // The layout belongs to the dialog and reparents the widgets added to it, so those created
    // above without a parent are deleted with the dialog.
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(2, kWideColumnStretch);
    grid->setColumnStretch(3, kWideColumnStretch);
    grid->setColumnStretch(5, 0);
    grid->addWidget(new QLabel(tr("Nickname:")), 0, 0);
    grid->addWidget(nickname_, 0, 1, 1, 5);
    grid->addWidget(new QLabel(tr("Profile:")), 1, 0);
    grid->addWidget(profile_, 1, 1, 1, 5);
    grid->addWidget(new QLabel(tr("Media name:")), 2, 0);
    grid->addWidget(media_, 2, 1, 1, 5);
    grid->addWidget(new QLabel(tr("Quality:")), 3, 0);
    grid->addWidget(quality_, 3, 1);
    grid->addWidget(new QLabel(tr("Media feed:")), 4, 0);
    grid->addWidget(feed_, 4, 1, 1, 4);
    grid->addWidget(feedEdit_, 4, 5);
    grid->addWidget(buttons_, 5, 0, 1, 5);

    connect(feed_, &QSlider::valueChanged, this, &CAddFavProfileDlg::FeedAdjChanged);
    // textEdited comes from typing and not from setText(), so the text that FeedAdjChanged()
    // writes does not come back here as an edit.
    connect(feedEdit_, &QLineEdit::textEdited, this, &CAddFavProfileDlg::FeedAdjEdited);
    connect(buttons_, &QDialogButtonBox::accepted, this, &CAddFavProfileDlg::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &CAddFavProfileDlg::reject);
}

void CAddFavProfileDlg::FeedAdjChanged()
{
    feedEdit_->setText(QStringLiteral("%1").arg(feed_->value()));
}

// Text that is no number counts as 0. If the slider moves, FeedAdjChanged() rewrites the field
// from it; if it already has the value, no signal comes and the typed text stays.
void CAddFavProfileDlg::FeedAdjEdited()
{
    bool ok = false;
    const int value = feedEdit_->text().toInt(&ok);
    feed_->setValue(ok ? value : 0);
}

int CAddFavProfileDlg::PrinterType() const
{
    return context_.printer_state ? context_.printer_state->PrinterTypeCode() : 0;
}

QStringList CAddFavProfileDlg::QualityNames() const
{
    return context_.printer_state ? context_.printer_state->GetQualityNames() : QStringList();
}

void CAddFavProfileDlg::ShowOwnMedium(const QString& name)
{
    media_->clear();
    media_->addItem(name);
    media_->setCurrentIndex(0);
}

void CAddFavProfileDlg::ListModelMedia(const QString& wanted, bool select_first)
{
    media_->clear();
    const QStringList names = MediaNamesForModel(PrinterType());
    media_->addItems(names);
    // The index is set explicitly because filling an empty box selects its first item by itself. A
    // name that is not listed gives -1, so nothing is selected and accept() would store an empty
    // media name.
    media_->setCurrentIndex(select_first ? (names.isEmpty() ? -1 : 0) : static_cast<int>(names.indexOf(wanted)));
}

// A null reference, QString(), asks for every quality; an empty string that is not null still goes
// through the filter. ignore_case affects the filter alone, as the preselection looks for an
// exact, case-sensitive match.
void CAddFavProfileDlg::ListQualities(const QString& reference, bool ignore_case)
{
    quality_->clear();
    for (const QString& name : QualityNames())
        if (reference.isNull() || IsRelatedQuality(name, reference, ignore_case))
            quality_->addItem(name);
    const int equal =
        reference.isNull() ? -1 : quality_->findText(reference, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Falls back from the exact match to the first item, and to no selection when the filter let
    // nothing through.
    quality_->setCurrentIndex(equal >= 0 ? equal : (quality_->count() > 0 ? 0 : -1));
}

// A position outside the list changes nothing, neither the fields nor editIndex_.
void CAddFavProfileDlg::SetFavorite(int position)
{
    const QList<SFavoriteProfile>& favourites = context_.settings.PrintSetup.FavoriteProfiles;
    if (position < 0 || position >= favourites.size())
        return;
    editIndex_ = position;
    const SFavoriteProfile favourite = favourites[position];
    nickname_->setText(favourite.nickname);
    profile_->setText(favourite.file_name);
    if (PrinterNamesItsMedia(PrinterType())) {
        ShowOwnMedium(favourite.media_name);
        // Every quality is offered, and the favourite's own stays chosen where the printer lists it.
        ListQualities(QString(), false);
        // ListQualities() without a reference has just selected the first item, which stays when
        // the printer no longer lists the stored quality.
        if (const int own = quality_->findText(favourite.quality, Qt::MatchExactly | Qt::MatchCaseSensitive); own >= 0)
            quality_->setCurrentIndex(own);
    } else {
        ListModelMedia(favourite.media_name, false);
        ListQualities(favourite.quality, false);
    }
    // The slider clamps to its range, so a stored 90 shows as 70 and is saved as 70.
    feed_->setValue(favourite.feed_adjustment);
    // setValue() emits nothing when the value stays the same: with the slider at 0 and the field
    // emptied, loading a favourite with feed 0 would otherwise leave the field empty.
    FeedAdjChanged();
}

void CAddFavProfileDlg::SetFromIndexedProfile(const CProfileIndexEntry& entry)
{
    editIndex_ = -1;
    // All three parts go into one arg() call, so a "%2" inside a paper name is not taken for a
    // placeholder.
    nickname_->setText(QStringLiteral("%1,%2,%3")
                           .arg(QString::fromStdString(entry.PAPER_NAME), QString::fromStdString(entry.QUALITY),
                                QString::fromStdString(entry.VIEWING_TYPE)));
    profile_->setText(QString::fromStdString(entry.PathFileName()));
    const int type = PrinterType();
    if (PrinterNamesItsMedia(type)) {
        ShowOwnMedium(QString::fromStdString(entry.THICKNESS));
        ListQualities(QString(), false);
    } else {
        // A string_view need not end in a null character, so its length is passed along.
        const std::string_view shown = MediaDisplayName(type, entry.THICKNESS);
        ListModelMedia(QString::fromUtf8(shown.data(), static_cast<int>(shown.size())), false);
        ListQualities(QString::fromStdString(entry.QUALITY), true);
        // The first related quality is taken here, even where ListQualities() found an exact match
        // further down.
        quality_->setCurrentIndex(quality_->count() > 0 ? 0 : -1);
    }
    feed_->setValue(0);
}

void CAddFavProfileDlg::SetFromLocalProfile(const CProfileInfo& profile)
{
    editIndex_ = -1;
    nickname_->setText(QString::fromStdString(profile.description));
    profile_->setText(QString::fromStdString(profile.fileName));
    const bool own_media = PrinterNamesItsMedia(PrinterType());
    if (own_media) {
        media_->clear();
        if (context_.profiles) {
            const CProfileIndexEntry entry = context_.profiles->FindIndexEntryForProfile(profile);
            // An index entry whose path has at most one character counts as not found, and the
            // media box then stays empty.
            if (entry.PATH.size() > 1)
                ShowOwnMedium(QString::fromStdString(entry.THICKNESS));
        }
    } else {
        ListModelMedia(QString(), true);
    }
    const QStringList qualities = QualityNames();
    // Position of the profile's quality in the printer's list. It counts only if the profile has
    // private data, the printer does not name its own media and the position exists: with 4
    // qualities, 3 picks the last and 4 leads to the full list.
    const auto at = static_cast<qsizetype>(profile.privateValues[1]);
    // A quality of the printer's data that the printer does not list leaves every quality to choose from.
    if (profile.hasPrivateData && !own_media && at < qualities.size())
        ListQualities(qualities[at], false);
    else
        ListQualities(QString(), false);
    feed_->setValue(0);
}

// Call it after a Set... method, since those refill the box and choose anew. An unknown name
// leaves the selection as it is.
void CAddFavProfileDlg::SelectMediaName(const QString& name)
{
    if (const int at = media_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive); at >= 0)
        media_->setCurrentIndex(at);
}

void CAddFavProfileDlg::accept()
{
    const SFavoriteProfile favourite{.nickname = nickname_->text(),
                                     .file_name = profile_->text(),
                                     .media_name = media_->currentText(),
                                     .quality = quality_->currentText(),
                                     .feed_adjustment = feed_->value()};
    // Editing position 2 replaces the third favourite; if the list has shrunk to 2 entries by now,
    // the record is appended.
    QList<SFavoriteProfile>& favourites = context_.settings.PrintSetup.FavoriteProfiles;
    // A list that changed while the dialog was open takes the favourite as a new one.
    if (editIndex_ >= 0 && editIndex_ < favourites.size())
        favourites[editIndex_] = favourite;
    else
        favourites.append(favourite);
    // Closes the dialog after the list is written, so a caller that sees it accepted finds the
    // favourite in place.
    QDialog::accept();
}

} // namespace ov::app
