/*
 * Takes an update through its stages: fetch the feed, fetch the release notes, wait for Apply,
 * then download the installer and start it once its signature is verified. Network work goes to
 * worker_ through RunNetTask; the slot that receives the NetReply either moves on or reports in
 * the list and calls ShowCloseButton(). newest_ carries the chosen release from the feed to the
 * download and the signature check. checking_ and downloading_ keep a second check from starting,
 * and downloading_ also tells reject() that there is a transfer to stop.
 */
#include "shell/ui/content/upgrader_dialog.h"

#include "net/run_verified.h"
#include "net/transfer.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ov::app {

CUpgraderDlg::CUpgraderDlg(const net::SignedSource& updates, const QString& running_version, QWidget* parent)
    : QDialog(parent), updates_(updates), running_version_(running_version)
{
    setWindowTitle(tr("Orvalestra Upgrader"));
    setMinimumSize(600, 420);
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(tr("Checking for updates..."));
    lines_ = new QListWidget;
    lines_->setMinimumHeight(100);
    lines_->setAlternatingRowColors(true);
    notes_ = new QTextBrowser;
    notes_->setMinimumHeight(100);
    // A link in the notes opens in the desktop's browser instead of replacing the notes in this
    // view.
    notes_->setOpenExternalLinks(true);
    progress_ = new QProgressBar;
    progress_->setRange(0, 100);
    progress_->setValue(0);
    buttons_ = new QDialogButtonBox;
    apply_ = buttons_->addButton(tr("Apply"), QDialogButtonBox::AcceptRole);
    cancel_ = buttons_->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(title_);
    // Equal stretch factors: the list and the notes share the spare height evenly.
    layout->addWidget(lines_, 10);
    layout->addWidget(notes_, 10);
    layout->addWidget(progress_);
    layout->addWidget(buttons_);
    connect(apply_, &QPushButton::clicked, this, &CUpgraderDlg::Apply);
    connect(cancel_, &QPushButton::clicked, this, &CUpgraderDlg::Cancel);
    hide();
}

CUpgraderDlg::~CUpgraderDlg()
{
    // A running download ends here and takes its part with it.
    worker_.stop();
}

QString CUpgraderDlg::DownloadFolder()
{
    return QString::fromStdString((net::downloads_cache() / "downloads").string());
}

void CUpgraderDlg::AddLine(const QString& line)
{
    lines_->addItem(line);
    lines_->scrollToBottom();
}

void CUpgraderDlg::CheckForUpdates()
{
    // A check during a check or a download is ignored. It would clear the list and hide the
    // progress of the work under way.
    if (checking_ || downloading_)
        return;
    checking_ = true;
    lines_->clear();
    notes_->hide();
    progress_->hide();
    // The buttons stay hidden until there is something to choose: ShowCloseButton() or the arrival
    // of the notes brings them back.
    buttons_->hide();
    show();
    const QString address = AppcastAddress(QString::fromStdString(updates_.address));
    AddLine(tr("Checking ") + QString::fromStdString(updates_.address) + tr(" for updates.."));
    RunNetTask(
        worker_, this,
        [url = address.toStdString()](const net::CancelFlag& cancel) {
            return QByteArray::fromStdString(net::fetch(url, {.cancel = &cancel}));
        },
        [this](const NetReply& reply) { finishedXmlDownloadSlot(reply); });
}

void CUpgraderDlg::finishedXmlDownloadSlot(const NetReply& reply)
{
    if (reply.outcome == NetReply::Cancelled)
        return;
    if (!reply.ok()) {
        AddLine(tr("Sorry, there was an error contacting ") + QString::fromStdString(updates_.address) + ".");
        AddLine(tr("Please try again later."));
        ShowCloseButton();
        return;
    }
    ProcessAppcast(reply.body);
}

void CUpgraderDlg::ProcessAppcast(const QByteArray& document)
{
    const Appcast appcast = ParseAppcast(document);
    if (!appcast.error.isEmpty()) {
        AddLine(tr("Error in parseXML: ") + appcast.error);
        ShowCloseButton();
    }
    if (appcast.items.empty()) {
        AddLine(tr("Could not fetch info on updates, try again later."));
        ShowCloseButton();
        return;
    }
    const AppcastItem newest = FindNewestItem(appcast.items);
    // Only a result of 1 counts as newer, so a feed that offers the running version or an older
    // one ends here.
    if (CompareVersions(newest.value("version"), running_version_) != 1) {
        AddLine(tr("You are already running the latest version!"));
        ShowCloseButton();
        return;
    }
    AddLine(tr("Newer version found: ") + newest.value("version"));
    // Kept before the notes are requested, because Apply() and the signature check later read the
    // address, version and signature from it.
    newest_ = newest;
    RequestReleaseNotes();
}

void CUpgraderDlg::RequestReleaseNotes()
{
    const QString link = newest_.value("releaseNotesLink");
    AddLine(tr("Requesting release notes: ") + link);
    // The link comes from the feed, so it is checked before it is fetched. Without notes the
    // update is never offered, as only their arrival enables Apply.
    if (!net::is_web_url(link.toStdString())) {
        AddLine(tr("The release notes are not on a web server: the update is not offered."));
        ShowCloseButton();
        return;
    }
    RunNetTask(
        worker_, this,
        [url = link.toStdString()](const net::CancelFlag& cancel) {
            return QByteArray::fromStdString(net::fetch(url, {.cancel = &cancel}));
        },
        [this](const NetReply& reply) { finishedNotesDownloadSlot(reply); });
}

void CUpgraderDlg::finishedNotesDownloadSlot(const NetReply& reply)
{
    if (reply.outcome == NetReply::Cancelled)
        return;
    if (!reply.ok()) {
        AddLine(tr("Sorry, there was an error contacting ") + QString::fromStdString(updates_.address) + ".");
        AddLine(tr("Please try again later."));
        ShowCloseButton();
        return;
    }
    notes_->setHtml(QString::fromUtf8(reply.body));
    notes_->show();
    // The same two buttons serve both endings: here they offer the update, while ShowCloseButton()
    // leaves only Close usable.
    cancel_->setText(tr("Ignore"));
    apply_->setText(tr("Apply Update"));
    apply_->setDefault(true);
    apply_->setEnabled(true);
    cancel_->setEnabled(true);
    buttons_->show();
    progress_->setValue(0);
    progress_->show();
    // The check is over once the offer stands. On the other endings ShowCloseButton() clears the
    // flag.
    checking_ = false;
    if (isHidden())
        show();
    raise();
}

void CUpgraderDlg::Apply()
{
    const QString url = newest_.value("url");
    // Disabled at once, so that a second click cannot start a second download to the same path.
    apply_->setEnabled(false);
    progress_->setValue(0);
    progress_->show();
    AddLine(tr("Downloading ") + newest_.value("version") + tr(" update"));
    AddLine(tr("Orvalestra will close and launch the upgrade installer automatically."));
    if (!net::is_web_url(url.toStdString())) {
        AddLine(tr("The installer is not on a web server: it is not fetched."));
        ShowCloseButton();
        return;
    }
    installer_name_ = DownloadFileName(url, "OrvalestraUpdate");
    QDir().mkpath(DownloadFolder());
    // Asks for access by the owner alone, since a file from this folder is started as a program.
    // On Unix the execute right is what lets the owner enter the folder.
    QFile::setPermissions(DownloadFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    installer_path_ = DownloadFolder() + "/" + installer_name_;
    AddLine(tr("Saving temporary file to: ") + installer_path_);
    // Set only after the address has passed its check, so the early return above leaves no
    // download marked as running.
    downloading_ = true;
    RunNetTask(
        worker_, this,
        [url = url.toStdString(), path = installer_path_.toStdString(),
         progress = ProgressTo(this, [this](qint64 done, qint64 total) { downloadProgressSlot(done, total); })](
            const net::CancelFlag& cancel) {
            // The result is the file at `path`, so the reply's body stays empty. Progress goes
            // through ProgressTo to the dialog's bar.
            net::download(url, path, {.cancel = &cancel, .progress = progress});
            return QByteArray();
        },
        [this](const NetReply& reply) { finishedAppDownloadSlot(reply); });
}

// Shows the share received as a whole percentage, rounded down: 999 of 1000 bytes make 99.9 and
// show as 99.
void CUpgraderDlg::downloadProgressSlot(qint64 received, qint64 total)
{
    // A server that does not tell the size leaves the bar as it is.
    if (total > 0)
        progress_->setValue(static_cast<int>(static_cast<float>(received) * 100.0f / static_cast<float>(total)));
}

void CUpgraderDlg::finishedAppDownloadSlot(const NetReply& reply)
{
    // A cancelled download was reported when it was cancelled.
    if (reply.outcome == NetReply::Cancelled)
        return;
    // Cleared before the outcome is examined, so that closing the dialog after a failure does not
    // report a cancelled download.
    downloading_ = false;
    if (!reply.ok()) {
        AddLine(tr("Sorry, there was an error downloading from ") + QString::fromStdString(updates_.address) + ".");
        AddLine(tr("Please try again later."));
        ShowCloseButton();
        return;
    }
    try {
        // The signature comes from the feed entry, but the key comes from the program's own
        // settings, so a changed feed cannot bring its own key. A NetError is reported as a failed
        // verification, any other standard exception as a failed launch.
        net::run_verified(installer_path_.toStdString(), installer_name_.toStdString(),
                          {.kind = net::SignatureCheck::DsaOverSha1,
                           .signature = newest_.value("dsaSignature").toStdString(),
                           .public_key = updates_.public_key});
    } catch (const net::NetError&) {
        AddLine(tr("The installer's signature could not be verified: it was deleted and not started."));
        ShowCloseButton();
        return;
    } catch (const std::exception& error) {
        AddLine(tr("There was an error (%1) launching downloaded file.").arg(QString::fromStdString(error.what())));
        ShowCloseButton();
        return;
    }
    // Reached only when the installer was started; every failure above returns first, and the
    // program stays open.
    emit InstallerStarted();
}

// Ends a check or download that has nothing more to offer. It leaves downloading_ alone, so a
// caller that ends a download clears that flag itself.
void CUpgraderDlg::ShowCloseButton()
{
    cancel_->setText(tr("Close"));
    cancel_->setEnabled(true);
    apply_->setEnabled(false);
    buttons_->show();
    checking_ = false;
}

// Goes through reject(), as Escape and the window's close button do, so that each way out stops a
// download.
void CUpgraderDlg::Cancel()
{
    reject();
}

void CUpgraderDlg::reject()
{
    // A download stops here, with its part: the installer must not start, nor the program quit, once the user said
    // no.
    if (downloading_) {
        // The slot ignores a cancelled reply, so the flag, the message and the buttons are dealt
        // with here.
        worker_.stop();
        downloading_ = false;
        AddLine(tr("The download was cancelled."));
        ShowCloseButton();
    }
    QDialog::reject();
}

} // namespace ov::app
