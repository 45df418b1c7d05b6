/*
 * Narrows the profile index to one entry through a chain of boxes, then applies, downloads or
 * bookmarks that entry. The ink, colour and ATC buttons write bits into classMask_, and a change
 * there refills brand, paper, quality and lighting in that order, one step starting the next. The
 * last step looks the entry up and keeps it in chosenEntry_ and chosenPath_, which the two push
 * buttons work from. Beside this a worker fetches newer index archives and reports back through
 * queued calls; once the index is parsed, IndicesBuilt() presets the controls.
 */
#include "colour/ui/choose_profile_by_name.h"

#include "colour/model/icc_entity.h"
#include "colour/ui/add_fav_profile_dlg.h"
#include "colour/ui/ftp_profile_loader.h"
#include "formats/printer_types.h"
#include "net/transfer.h"
#include "printing/model/printer_state.h"
#include "shell/model/content_kinds.h"
#include "shell/model/net_task.h"
#include "shell/records/display_texts.h"
#include "shell/ui/warning_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <atomic>
#include <chrono>

namespace ov::app {

namespace {

constexpr int kIconSize = 16;
// Row 8 lies below the rows in use, 0 to 6; its stretch takes the spare height, so the controls
// stay together at the top.
constexpr int kLastRow = 8;
constexpr int kLastRowStretch = 100;

/// The index connection is made once a run of the program, whichever page makes it.
std::atomic<bool> indexConnectionStarted{false};

// Drops a port for display: "host:2121" gives "host". A text without a colon, or whose last colon
// is its first character, comes back whole.
QString HostName(const std::string& host)
{
    const QString text = QString::fromStdString(host);
    const qsizetype colon = text.lastIndexOf(':');
    return colon > 0 ? text.left(colon) : text;
}

/// Refills a box. A previous text that the new list lacks makes the first item current with signals on, so that
/// the box's own signal runs the next step; otherwise the text is chosen again quietly and `next` runs directly.
void Refill(QComboBox& box, const QStringList& items, const std::function<void()>& next)
{
    const QString before = box.currentText();
    if (!before.isEmpty() && !items.contains(before)) {
        // Clearing a filled box signals index -1 before addItems() signals index 0, so the next
        // step also runs for the empty box. With no new items only the first signal comes, and the
        // boxes below are still brought up to date.
        box.clear();
        box.addItems(items);
        return;
    }
    {
        const QSignalBlocker blocker(box);
        box.clear();
        box.addItems(items);
        // An empty previous text is not found, so indexOf() gives -1 and max() turns that into the
        // first item; an empty list selects nothing. No signal leaves the box here, which is why
        // next() has to be called after the blocker's scope.
        box.setCurrentIndex(items.isEmpty() ? -1 : std::max<qsizetype>(items.indexOf(before), 0));
    }
    next();
}

// Gives -1 when the file is missing or its time can't be read, which the sync takes as having no
// local copy. The file clock may count from another epoch than the system clock, so the time is
// converted before it is compared with the server's seconds.
std::int64_t ModifiedSeconds(const std::filesystem::path& path)
{
    std::error_code failed;
    const auto time = std::filesystem::last_write_time(path, failed);
    if (failed)
        return -1;
    const auto system = std::chrono::file_clock::to_sys(time);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

} // namespace

CChooseProfileByName::CChooseProfileByName(ProgramContext& context, QWidget* parent)
    : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("CChooseProfileByName"));
    setAutoFillBackground(true);
    // Without a printer state, or without an answer from it, the list is empty and only the
    // current printer's index is synchronised. The state is asked on each call, so nothing is
    // remembered from construction.
    printerTypes_ = [this] {
        if (!context_.printer_state)
            return std::vector<int>();
        return context_.printer_state->QueryAllPrinters().value_or(std::vector<int>());
    };

    auto* grid = new QGridLayout(this);

    auto* inkRow = new QHBoxLayout;
    inkRow->addWidget(new QLabel(tr("Ink:")));
    photo_ = new QRadioButton(tr("Photo"));
    matte_ = new QRadioButton(tr("Matte"));
    hybrid_ = new QRadioButton(tr("Hybrid"));
    // The ink buttons need a group of their own: Qt's automatic exclusion works per parent widget
    // and would join them with Color and Gray, leaving one checked button among all five. The ids
    // are the ink bits of classMask_, so SlotOnInkToggled() can store them unchanged.
    inks_ = new QButtonGroup(this);
    inks_->setExclusive(true);
    inks_->addButton(photo_, 0x10);
    inks_->addButton(matte_, 0x20);
    inks_->addButton(hybrid_, 0x40);
    for (QRadioButton* button : {photo_, matte_, hybrid_})
        inkRow->addWidget(button);
    inkRow->addStretch();
    photo_->setChecked(true);
    grid->addLayout(inkRow, 0, 0, 1, 4);

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(tr("Color:")));
    colour_ = new QRadioButton(tr("Color"));
    gray_ = new QRadioButton(tr("Gray"));
    colourRow->addWidget(colour_);
    colourRow->addWidget(gray_);
    colourRow->addStretch();
    // Photo and Color match the initial classMask_ of 0x110: 0x10 for the ink, 0x100 for the
    // colour mode. The signals are connected further down, so these presets start no refill.
    colour_->setChecked(true);
    grid->addLayout(colourRow, 1, 0, 1, 3);
    atc_ = new QCheckBox(tr("ATC"));
    atc_->setChecked(false);
    grid->addWidget(atc_, 1, 3);

    const auto comboRow = [&](int row, const QString& label, QComboBox*& box) {
        grid->addWidget(new QLabel(label), row, 0);
        box = new QComboBox;
        return box;
    };
    auto* brandBox = new QHBoxLayout;
    brandBox->addWidget(comboRow(2, tr("Brand:"), brand_));
    grid->addLayout(brandBox, 2, 1, 1, 5);
    grid->addWidget(comboRow(3, tr("Paper:"), paper_), 3, 1, 1, 5);
    grid->addWidget(new QLabel(tr("Quality:")), 4, 0);
    auto* qualityRow = new QHBoxLayout;
    quality_ = new QComboBox;
    lighting_ = new QComboBox;
    qualityRow->addWidget(quality_);
    qualityRow->addWidget(new QLabel(tr("Display Lighting:")));
    qualityRow->addWidget(lighting_);
    grid->addLayout(qualityRow, 4, 1, 1, 5);

    icon_ = new QLabel;
    icon_->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(kIconSize, kIconSize));
    icon_->setFixedSize(kIconSize, kIconSize);
    icon_->hide();
    grid->addWidget(icon_, 5, 0, Qt::AlignCenter);
    status_ = new QLabel(tr("Idle.."));
    status_->setWordWrap(true);
    grid->addWidget(status_, 5, 1, 1, 5);

    auto* buttons = new QHBoxLayout;
    apply_ = new QPushButton(tr("Download and Apply"));
    favourite_ = new QPushButton(tr("Add to Favorites"));
    // Inside a dialog an auto-default button answers the Enter key, which could start a download
    // from a key press meant for a box.
    for (QPushButton* button : {apply_, favourite_}) {
        button->setDefault(false);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 6, 1, 1, 5);
    grid->setRowStretch(kLastRow, kLastRowStretch);

    // One connection serves both modes, since checking Gray unchecks Color and so toggles it.
    connect(colour_, &QRadioButton::toggled, this, &CChooseProfileByName::SlotOnColorToggled);
    connect(brand_, &QComboBox::currentIndexChanged, this, &CChooseProfileByName::SlotOnManufacturer);
    connect(paper_, &QComboBox::currentIndexChanged, this, &CChooseProfileByName::SlotOnPaperName);
    connect(quality_, &QComboBox::currentIndexChanged, this, &CChooseProfileByName::SlotOnQuality);
    connect(lighting_, &QComboBox::currentIndexChanged, this, &CChooseProfileByName::SlotOnViewCondition);
    // idClicked() comes from clicks, not from setChecked(), so code that checks an ink button must
    // update classMask_ itself.
    connect(inks_, &QButtonGroup::idClicked, this, &CChooseProfileByName::SlotOnInkToggled);
    connect(apply_, &QPushButton::clicked, this, &CChooseProfileByName::SlotOnApply);
    connect(favourite_, &QPushButton::clicked, this, &CChooseProfileByName::SlotOnAddToFav);
    connect(atc_, &QCheckBox::stateChanged, this, &CChooseProfileByName::SlotOnATC);
}

// The worker's job holds `this`, so it is stopped first, while the widgets and the other members
// still exist. Qt discards queued steps that have not run together with their receiver.
CChooseProfileByName::~CChooseProfileByName()
{
    // Cancels the transfer that runs; its part of a file goes with it.
    worker_.stop();
}

void CChooseProfileByName::ForgetIndexConnection()
{
    indexConnectionStarted = false;
}

QString CChooseProfileByName::Status() const
{
    return status_->text();
}

void CChooseProfileByName::SetStatus(const QString& text)
{
    status_->setText(text);
}

void CChooseProfileByName::ShowIcon(bool shown)
{
    icon_->setVisible(shown);
}

bool CChooseProfileByName::Offline() const
{
    return context_.settings.Preferences.DoNotUpdateProfilesIndices;
}

QString CChooseProfileByName::ColourFolder() const
{
    // Without a profile store the default folders under the data root are used, so local files can
    // still be found.
    const std::filesystem::path folder =
        context_.profiles ? context_.profiles->Folders().colour : ProfileFolders::ForDataRoot().colour;
    return QString::fromStdString(folder.string());
}

QString CChooseProfileByName::LocalPathOf(const QString& file_name) const
{
    // Only a plain name of a file lands in the colour folder.
    if (!IsPlainContentName(file_name))
        return {};
    return QDir(ColourFolder()).filePath(file_name);
}

// Index connection -----------------------------------------------------------------------------------------------

void CChooseProfileByName::RestoreSettingsForPrinter()
{
    // The offline and the unconfigured branch leave indexConnectionStarted unset, so a later call
    // can still connect once the settings have changed.
    if (Offline()) {
        // Requested before the modal warning, so that the parse does not wait for the user to
        // close it.
        StartIndexParse();
        CWarningDoNotShowAgainDlg warning(this, context_.settings.Preferences);
        warning.SetMessage(
            tr("Profile Sorbin is offline and will not be able to download profiles or update the index file."),
            kWarnFTPConnect);
        warning.exec();
        return;
    }
    if (indexConnectionStarted) {
        StartIndexParse();
        return;
    }
    const net::ContentServer server = net::NetworkSettings::load().profile_index;
    if (!server.configured()) {
        // Nothing is contacted; the local archive is all there is.
        SetStatus(tr("No content server is set up for this installation."));
        StartIndexParse();
        return;
    }
    // Set before the outcome is known and not cleared on failure: after a failed log-on, later
    // calls just parse the local archive.
    indexConnectionStarted = true;
    StartIndexSync(server);
}

void CChooseProfileByName::StartIndexSync(const net::ContentServer& server)
{
    const std::filesystem::path folder =
        context_.profiles ? context_.profiles->Folders().profileIndices : ProfileFolders::ForDataRoot().profileIndices;
    const int current = context_.profiles ? context_.profiles->CurrentPrinterType() : 0;
    const auto target_of = [&](int type, bool is_current) {
        const QString model = QString::fromStdString(std::string(PrinterModelName(type)));
        return IndexTarget{model + ".zip", folder / (model + ".zip").toStdString(), is_current};
    };
    // The current printer heads the list, so its index can be shown while the archives of the
    // others are still being transferred.
    std::vector<IndexTarget> targets{target_of(current, true)};
    // The other configured printers follow, each once, after the current one.
    std::vector<int> seen{current};
    // With current type 5 and configured types 7, 5, 7 the targets are 5 and 7.
    for (const int type : printerTypes_ ? printerTypes_() : std::vector<int>()) {
        if (std::find(seen.begin(), seen.end(), type) != seen.end())
            continue;
        seen.push_back(type);
        targets.push_back(target_of(type, false));
    }

    syncEnded_ = false;
    // Widgets may be touched only from their own thread, so the job sends each step through the
    // event loop. Steps run in the order they were posted, and each must carry copies of the job's
    // values, because it may run after the job has gone on.
    const auto post = [this](std::function<void()> step) {
        QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
    };
    const auto status = [post, this](const QString& text) {
        post([this, text] {
            ShowIcon(false);
            SetStatus(text);
        });
    };
    const net::Progress progress = ProgressTo(this, [this](qint64 done, qint64 total) {
        SetStatus(tr("Downloaded %1 out of %2").arg(FormatByteSize(done), FormatByteSize(total)));
    });
    SetStatus(tr("Connecting.."));
    // The job outlives this function, so the targets, the folder and the helper lambdas are
    // captured by value.
    worker_.start([server, host = HostName(server.host), targets, folder, post, status, progress,
                   this](const net::CancelFlag& cancel) {
        // Whether the current printer's archive is parsed once the connection ends.
        bool current_parsed = false;
        // Called on each return path and after the loop, also when cancelled, so that
        // Synchronising() turns false. `parse` is worked out here and copied, because
        // current_parsed is a local of the job and may be gone when the queued step runs.
        const auto ended = [post, this, &current_parsed, &cancel] {
            // A failed log-on, listing or transfer leaves the archive in place, which the lists then show.
            const bool parse = !current_parsed && !cancel.cancelled();
            post([this, parse] {
                if (parse)
                    StartIndexParse();
                syncEnded_ = true;
            });
        };
        net::FtpSession session(server.host, server.user, server.password, &cancel);
        try {
            session.log_on();
        } catch (const net::NetError& error) {
            // OnConnectFailed() parses the local archive itself; setting current_parsed keeps
            // ended() from asking for a second parse. A cancelled log-on shows no message.
            if (error.kind == net::NetError::Unreachable) {
                current_parsed = true;
                post([this] { OnConnectFailed(); });
            } else if (error.kind != net::NetError::Cancelled)
                status(tr("Could not login: %1").arg(QString::fromStdString(error.what())));
            ended();
            return;
        }
        status(tr("Logged onto %1.").arg(host));
        std::vector<net::FtpEntry> listing;
        try {
            status(tr("Acquiring list of contents at %1.").arg(host));
            listing = session.list();
        } catch (const net::NetError& error) {
            if (error.kind != net::NetError::Cancelled)
                status(tr("Could not get list of indices: %1").arg(QString::fromStdString(error.what())));
            ended();
            return;
        }
        status(tr("Got list of indices.."));
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        // current_parsed becomes true where the loop itself posts a parse for the current printer:
        // nothing found online, already up to date, or downloaded. A failed transfer leaves it
        // false, and ended() then has the archive in place parsed.
        for (const IndexTarget& target : targets) {
            if (cancel.cancelled())
                break;
            // The first plain file of that name, case aside; folders and links are never fetched.
            const auto match = std::find_if(listing.begin(), listing.end(), [&](const net::FtpEntry& entry) {
                return entry.kind == net::FtpEntry::File && IsPlainContentName(QString::fromStdString(entry.name)) &&
                       QString::fromStdString(entry.name).compare(target.archive, Qt::CaseInsensitive) == 0;
            });
            if (match == listing.end()) {
                current_parsed = current_parsed || target.current;
                if (target.current)
                    post([this] {
                        ShowIcon(false);
                        SetStatus(tr("No index found online for current printer."));
                        StartIndexParse();
                    });
                continue;
            }
            const std::int64_t local_time = ModifiedSeconds(target.local);
            // Equal times count as up to date: with a server time of 1000, a local 1000 or 1001 is
            // kept and 999 is fetched again. A missing file gives -1 and is fetched whatever the
            // server's time.
            if (local_time >= 0 && local_time >= match->modified) {
                current_parsed = current_parsed || target.current;
                if (target.current)
                    post([this, archive = target.archive] {
                        ShowIcon(false);
                        SetStatus(tr("Index file for %1 is up to date.").arg(archive));
                        StartIndexParse();
                    });
                continue;
            }
            status(tr("Downloading %1...").arg(target.archive));
            try {
                // Written beside the archive in place, which it replaces only once it is whole.
                session.get(match->name, target.local, progress, match->modified);
            } catch (const net::NetError& error) {
                // A cancel ends the whole loop; any other network error costs this one archive.
                // This handler stands before the one for std::exception, which takes the remaining
                // failures and reports the local path.
                if (error.kind == net::NetError::Cancelled)
                    break;
                status(tr("Canceled download of %1.").arg(target.archive));
                continue;
            } catch (const std::exception& error) {
                post([this, path = QString::fromStdString(target.local.string()),
                      text = QString::fromStdString(error.what())] { OnCannotSave(path, text); });
                continue;
            }
            current_parsed = current_parsed || target.current;
            post([this, archive = target.archive, current = target.current] {
                ShowIcon(false);
                SetStatus(tr("Downloaded %1.").arg(archive));
                if (current)
                    StartIndexParse();
            });
        }
        ended();
    });
}

void CChooseProfileByName::OnConnectFailed()
{
    // The dialog is modal, so here the parse starts only after it has been closed.
    CWarningDoNotShowAgainDlg warning(this, context_.settings.Preferences);
    warning.SetMessage(tr("Can not connect to the internet. Profile Sorbin will not be able to download profiles or "
                          "update the index file."),
                       kWarnFTPConnect);
    warning.exec();
    StartIndexParse();
}

void CChooseProfileByName::OnCannotSave(const QString& path, const QString& error)
{
    QMessageBox::information(this, tr("FTP"), tr("Unable to save the file %1: %2.").arg(path, error), QMessageBox::Ok);
}

// Asks for the index of the current printer alone; does nothing without a profile store.
void CChooseProfileByName::StartIndexParse()
{
    if (context_.profiles)
        context_.profiles->ParseProfileIndex(context_.profiles->CurrentPrinterType());
}

// Sets the defaults for the printer type first, then, if the printer's own profile has an index
// entry, lets that entry override them and walks the boxes to it. Color or Gray is not reset here,
// so without an entry the user's mode stays.
void CChooseProfileByName::IndicesBuilt()
{
    const int type = context_.profiles ? context_.profiles->CurrentPrinterType() : 0;
    {
        const QSignalBlocker blocker(inks_);
        photo_->setChecked(true);
        classMask_ = (classMask_ & ~kInkMask) | 0x10;
        hybrid_->setEnabled(IsX800FamilyType(type));
    }
    {
        // Unblocked, each change of the ATC box would run SlotOnATC() and refill the lists before
        // the remaining defaults are set.
        const QSignalBlocker blocker(atc_);
        if (PrinterNamesItsMedia(type)) {
            atc_->hide();
            atc_->setChecked(false);
            classMask_ &= ~kAtcBit;
            gray_->setEnabled(!IsX890Type(type));
        } else {
            atc_->show();
            atc_->setChecked(true);
            classMask_ |= kAtcBit;
            atc_->setEnabled(!IsEpsonDesktopType(type));
            gray_->setEnabled(true);
        }
    }
    ShowIcon(false);
    const std::size_t count = context_.profiles ? context_.profiles->ProfileIndexEntries().size() : 0;
    SetStatus(tr("Indices were parsed for %1 profiles..").arg(count));
    const std::optional<CProfileIndexEntry> entry =
        context_.profiles ? context_.profiles->FindPrinterProfileIndexEntry() : std::nullopt;
    // Without a matching entry the boxes are refilled for the defaults, and Refill() keeps the
    // earlier choices that the new lists still contain.
    if (!entry) {
        PopulateComboBoxes();
        return;
    }

    // The buttons' own signals preset the mask, as a user's clicks would.
    const std::uint32_t bits = entry->classBits;
    // With class bits 0x1210 the search stops at Photo (0x10), Gray is checked for 0x200 and ATC
    // for 0x1000, so classMask_ ends as 0x1210. The mask is also written by hand, because a button
    // already in the wanted state sends no signal.
    const QList<QAbstractButton*> inkButtons = inks_->buttons();
    if (const auto ink = std::find_if(inkButtons.begin(), inkButtons.end(),
                                      [&](QAbstractButton* button) { return (bits & inks_->id(button)) != 0; });
        ink != inkButtons.end()) {
        (*ink)->setChecked(true);
        classMask_ = (classMask_ & ~kInkMask) | static_cast<std::uint32_t>(inks_->id(*ink));
    } else {
        classMask_ &= ~kInkMask;
    }
    if (bits & 0x100) {
        colour_->setChecked(true);
        classMask_ = (classMask_ & ~kColourMask) | 0x100;
    } else if (bits & 0x200) {
        gray_->setChecked(true);
        classMask_ = (classMask_ & ~kColourMask) | 0x200;
    }
    // Must follow the colour mode: for some printer types SlotOnColorToggled() forces ATC on, and
    // the entry's own bit has to win.
    atc_->setChecked((bits & kAtcBit) != 0);
    classMask_ = (bits & kAtcBit) ? (classMask_ | kAtcBit) : (classMask_ & ~kAtcBit);

    // Needed although the toggles refill too: if no button changed its state, no slot has run.
    PopulateComboBoxes();
    // Selecting an item makes the box's slot fill the next box, so the calls must go from brand to
    // lighting. The first text not found ends the walk, and the boxes below keep what the cascade
    // gave them. MatchFixedString ignores case.
    const auto select = [](QComboBox& box, const std::string& text) {
        // Other handlers may run here; the entry is held by value in its optional, so a refill
        // can't change it.
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        const int at = box.findText(QString::fromStdString(text), Qt::MatchFixedString);
        if (at >= 0)
            box.setCurrentIndex(at);
        return at >= 0;
    };
    if (!select(*brand_, entry->MANUFACTURER)) {
        qDebug() << "No match in manufacturer name..";
        return;
    }
    if (!select(*paper_, entry->PAPER_NAME)) {
        qDebug() << "No match in paper name..";
        return;
    }
    if (!select(*quality_, entry->QUALITY)) {
        qDebug() << "No match in quality..";
        return;
    }
    // The box shows names while the index holds codes, so "day" is looked up as "Daylight". A miss
    // is ignored, as no box depends on this one.
    select(*lighting_, ViewingConditionName(QString::fromStdString(entry->VIEWING_TYPE)).toStdString());
}

// The list cascade -------------------------------------------------------------------------------------------------

void CChooseProfileByName::PopulateComboBoxes()
{
    // Head of the cascade, to be run after each change of classMask_. Without a profile store the
    // list is empty, which empties the box.
    const QStringList brands =
        context_.profiles ? context_.profiles->GetIndexedManufacturers(classMask_) : QStringList();
    Refill(*brand_, brands, [this] { SlotOnManufacturer(); });
}

// Reached through the signal of brand_, or directly from Refill() when the brand stayed the same.
// The direct call matters because a new mask can change the papers under an unchanged brand.
void CChooseProfileByName::SlotOnManufacturer()
{
    const QStringList papers =
        context_.profiles ? context_.profiles->GetIndexedPapers(classMask_, brand_->currentText()) : QStringList();
    Refill(*paper_, papers, [this] { SlotOnPaperName(); });
}

void CChooseProfileByName::SlotOnPaperName()
{
    const QStringList qualities =
        context_.profiles
            ? context_.profiles->GetIndexedQualities(classMask_, brand_->currentText(), paper_->currentText())
            : QStringList();
    Refill(*quality_, qualities, [this] { SlotOnQuality(); });
}

// Unlike the boxes above, the lighting does not keep its earlier choice: the list is rebuilt with
// signals on, and the first item added becomes current and runs SlotOnViewCondition().
void CChooseProfileByName::SlotOnQuality()
{
    lighting_->clear();
    if (!colour_->isChecked()) {
        // Gray offers no choice of lighting; the single item carries "gray" as the code for the
        // index lookup.
        lighting_->addItem(tr("Gray"), QStringLiteral("gray"));
        return;
    }
    const QStringList codes =
        context_.profiles ? context_.profiles->GetIndexedViewingTypes(classMask_, brand_->currentText(),
                                                                      paper_->currentText(), quality_->currentText())
                          : QStringList();
    for (const QString& code : codes)
        lighting_->addItem(ViewingConditionName(code), code);
}

// Turns the choices into one index entry and sets the buttons to match. Of a path "a/b/c.icc" only
// "c.icc" is shown and looked for in the colour folder; the full path is kept for the download.
void CChooseProfileByName::SlotOnViewCondition()
{
    apply_->setEnabled(true);
    const QString code = lighting_->currentData().toString();
    chosenEntry_ = context_.profiles
                       ? context_.profiles->FindIndexedProfile(classMask_, brand_->currentText(), paper_->currentText(),
                                                               quality_->currentText(), code)
                       : CProfileIndexEntry();
    chosenPath_ = QString::fromStdString(chosenEntry_.PATH);
    const QString file = chosenPath_.section('/', -1);
    SetStatus(file);
    const QString local = LocalPathOf(file);
    favourite_->setEnabled(true);
    if (!local.isEmpty() && QFileInfo::exists(local)) {
        apply_->setText(tr("Apply"));
        ShowIcon(true);
        if (context_.profiles) {
            // If the printer already uses a profile of this file name, case aside, there is
            // nothing to apply and the button is disabled.
            const CProfileInfo printer = context_.profiles->GetPrinterProfile();
            const std::optional<std::string> name = printer.valid ? printer.CopyFileName() : std::nullopt;
            if (name && QString::fromStdString(*name).compare(file, Qt::CaseInsensitive) == 0)
                apply_->setEnabled(false);
        }
    } else {
        ShowIcon(false);
        apply_->setText(tr("Download and Apply"));
        // Without a content server there is nothing to fetch it from.
        const bool can_fetch = net::NetworkSettings::load().profile_download.configured();
        apply_->setEnabled(can_fetch);
        favourite_->setEnabled(can_fetch);
    }
    // The button's text and the icon's visibility may have changed, so the sizes cached by the
    // layout are dropped.
    if (layout())
        layout()->invalidate();
}

// Swaps the colour bits and leaves the rest: 0x1110 becomes 0x1210 when Gray is chosen.
void CChooseProfileByName::SlotOnColorToggled(bool inOn)
{
    classMask_ = (classMask_ & ~kColourMask) | (inOn ? 0x100u : 0x200u);
    const int type = context_.profiles ? context_.profiles->CurrentPrinterType() : 0;
    // For this family ATC is forced on, and its box can be changed only in colour mode. The
    // blocker keeps SlotOnATC() from refilling the lists a second time.
    if (IsX900FamilyType(type)) {
        const QSignalBlocker blocker(atc_);
        atc_->setChecked(true);
        atc_->setEnabled(inOn);
        classMask_ |= kAtcBit;
    }
    PopulateComboBoxes();
}

void CChooseProfileByName::SlotOnInkToggled(int inID)
{
    classMask_ = (classMask_ & ~kInkMask) | static_cast<std::uint32_t>(inID);
    PopulateComboBoxes();
}

// A partially checked state leaves the bit as it was, though the lists are refilled all the same.
void CChooseProfileByName::SlotOnATC(int inState)
{
    if (inState == Qt::Checked)
        classMask_ |= kAtcBit;
    else if (inState == Qt::Unchecked)
        classMask_ &= ~kAtcBit;
    PopulateComboBoxes();
}

QString CChooseProfileByName::ViewingConditionName(const QString& code)
{
    // The table is built once and holds untranslated texts marked for translation; tr() runs on
    // each call, so the current language is used. Codes match in either case, "F2" giving "Mixed
    // (warm)", and an unknown code is shown as it stands.
    static const std::pair<const char*, const char*> kNames[] = {
        {"day", QT_TR_NOOP("Daylight")},  {"f2", QT_TR_NOOP("Mixed (warm)")}, {"f3", QT_TR_NOOP("Mixed (cool)")},
        {"tung", QT_TR_NOOP("Tungsten")}, {"cwf", QT_TR_NOOP("Fluorescent")},
    };
    for (const auto& [known, text] : kNames)
        if (code.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return tr(text);
    return code;
}

// Applying and favourites ------------------------------------------------------------------------------------------

bool CChooseProfileByName::Download(const QString& local)
{
    // exec() blocks until the dialog closes, so Succeeded() is read only when the outcome is
    // settled.
    CFtpProfileLoader loader(chosenPath_, local, this);
    loader.exec();
    return loader.Succeeded();
}

void CChooseProfileByName::SlotOnApply()
{
    // Works from the path stored by the last SlotOnViewCondition(), not from the boxes. An empty
    // result means the name was refused, and nothing is fetched.
    const QString local = LocalPathOf(chosenPath_.section('/', -1));
    if (local.isEmpty()) {
        SetStatus(tr("No profile file to download."));
        return;
    }
    // A local file is handed over before the offline check, so applying it needs no connection.
    if (QFileInfo::exists(local)) {
        emit SignalActivateProfile(QFileInfo(local).absoluteFilePath());
        return;
    }
    if (Offline()) {
        QMessageBox::critical(nullptr, tr("Profile Sorbin"),
                              tr("Profile Sorbin is turned off. Turn it on in Preferences and try again. You must be "
                                 "connected to the internet for this feature to work."),
                              QMessageBox::Ok);
        return;
    }
    CWarningDoNotShowAgainDlg warning(this, context_.settings.Preferences);
    warning.SetMessage(tr("The chosen profile does not exist locally and will be downloaded."), kWarnProfileDownload);
    warning.exec();
    if (!Download(local))
        return;
    // A fresh download is announced with this signal alone, not with SignalActivateProfile(). The
    // button then stays disabled until SlotOnViewCondition() runs again.
    emit SignalProfileDownloaded(local);
    ShowIcon(true);
    apply_->setText(tr("Apply"));
    apply_->setEnabled(false);
}

void CChooseProfileByName::SlotOnAddToFav()
{
    const QString local = LocalPathOf(chosenPath_.section('/', -1));
    if (local.isEmpty()) {
        SetStatus(tr("No profile file to download."));
        return;
    }
    // The favourite needs the file in place, so it is fetched first; a failed download ends here.
    // The download is announced even if the favourites dialog is then cancelled.
    if (!QFileInfo::exists(local)) {
        if (!Download(local))
            return;
        emit SignalProfileDownloaded(local);
    }
    CAddFavProfileDlg favourite(context_, window());
    favourite.SetFromIndexedProfile(chosenEntry_);
    if (favourite.exec() == QDialog::Accepted)
        emit SignalFavAdded();
}

} // namespace ov::app
