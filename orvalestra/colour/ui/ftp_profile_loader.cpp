/*
 * Downloads one file over FTP on a worker while a dialog shows the status and the progress. Start
 * checks the server and the names first, then gives the worker its own copies, and the worker
 * sends its messages and its outcome back as queued calls. OnEnded settles the outcome once:
 * success closes the dialog, and most failures leave it open with their text until the user
 * presses the button. Whatever closes it, done() stops the worker and deletes a file that landed
 * without success.
 */
#include "colour/ui/ftp_profile_loader.h"

#include "net/transfer.h"
#include "platform/files.h"
#include "shell/model/content_kinds.h"
#include "shell/model/net_task.h"
#include "shell/records/display_texts.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace ov::app {

namespace {

constexpr int kMinimumWidth = 300;

// Cuts the port off for the status text: "host:21" gives "host". A colon in first place, or none,
// leaves the text whole. The session itself still gets the full server.host.
QString HostName(const std::string& host)
{
    const QString text = QString::fromStdString(host);
    const qsizetype colon = text.lastIndexOf(':');
    return colon > 0 ? text.left(colon) : text;
}

} // namespace

std::pair<QString, QString> CFtpProfileLoader::SplitRemotePath(const QString& path)
{
    // The file is what follows the last slash: a path that ends in one names no file.
    const qsizetype slash = path.lastIndexOf('/');
    QString folder;
    // Without a slash the position is -1: the max leaves no folder, and mid(0) below returns the
    // whole path as the file. Empty parts are dropped, so "a//b/c.icc" also gives "/a/b".
    for (const QString& part : path.left(std::max<qsizetype>(slash, 0)).split('/', Qt::SkipEmptyParts))
        folder += '/' + part;
    return {folder, path.mid(slash + 1)};
}

CFtpProfileLoader::CFtpProfileLoader(const QString& inRemotePath, const QString& inLocalPath, QWidget* parent,
                                     const net::ContentServer& server)
    : QDialog(parent), server_(server), remotePath_(inRemotePath), localPath_(inLocalPath)
{
    setMinimumWidth(kMinimumWidth);
    setWindowTitle(tr("Downloading profile"));
    status_ = new QLabel;
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    progress_ = new QProgressBar;
    progress_->setOrientation(Qt::Horizontal);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    button_ = new QPushButton(tr("Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    layout->addWidget(button_, 0, Qt::AlignCenter);
    connect(button_, &QPushButton::clicked, this, &CFtpProfileLoader::OnCancelButton);
    // This comes last because an early failure inside Start already writes to the label and the
    // button.
    Start();
}

CFtpProfileLoader::~CFtpProfileLoader()
{
    // The worker's steps capture this dialog, so it is stopped before the widgets and members go.
    worker_.stop();
}

QString CFtpProfileLoader::Status() const
{
    return status_->text();
}

void CFtpProfileLoader::SetStatus(const QString& text)
{
    // Once the dialog has ended its last text stays. A failure must therefore set its status
    // before it calls OnEnded, and the queued steps keep that order.
    if (!ended_)
        status_->setText(text);
}

void CFtpProfileLoader::Start()
{
    const auto [folder, file] = SplitRemotePath(remotePath_);
    fileName_ = file;
    if (!server_.configured()) {
        SetStatus(tr("No content server is set up for this installation."));
        OnEnded(false);
        return;
    }
    // A name that would lead out of the colour folder is never fetched, nor one whose folders would carry control
    // characters into the server's commands.
    const QStringList folders = folder.split('/', Qt::SkipEmptyParts);
    const bool plain_folders = std::all_of(folders.begin(), folders.end(), IsPlainContentName);
    if (!IsPlainContentName(fileName_) || !plain_folders || localPath_.isEmpty()) {
        SetStatus(tr("No profile file to download."));
        OnEnded(false);
        return;
    }
    // Widgets may be touched only on their own thread, so each step is queued to the dialog's. Qt
    // drops steps that are still waiting when the dialog is destroyed.
    const auto post = [this](std::function<void()> step) {
        QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
    };
    const auto status = [post, this](const QString& text) { post([this, text] { SetStatus(text); }); };
    const net::Progress progress =
        ProgressTo(this, [this](qint64 done, qint64 total) { FtpDataTransferProgress(done, total); });
    SetStatus(tr("Connecting.."));
    // The worker gets values and not references to members. The shared pointer to the written flag
    // is copied too, so the flag lives as long as either side needs it.
    worker_.start([server = server_, folder = folder.toStdString(), file = file.toStdString(),
                   local = std::filesystem::path(localPath_.toStdString()), host = HostName(server_.host), post, status,
                   progress, written = written_, this](const net::CancelFlag& cancel) {
        net::FtpSession session(server.host, server.user, server.password, &cancel);
        try {
            session.log_on();
        } catch (const net::NetError& error) {
            // Only an unreachable server gets the message box that also closes the dialog. A
            // cancelled log-on reports nothing, and other errors show their text and leave the
            // dialog open.
            if (error.kind == net::NetError::Unreachable)
                post([this] { OnConnectFailed(); });
            else if (error.kind != net::NetError::Cancelled)
                post([this, text = QString::fromStdString(error.what())] {
                    SetStatus(text);
                    OnEnded(false);
                });
            return;
        }
        status(tr("Logged onto %1.").arg(host));
        try {
            // The file must be creatable before anything is asked of the server.
            const ReplacementFile probe(local);
        } catch (const std::exception& error) {
            post([this, text = QString::fromStdString(error.what())] { OnCannotSave(text); });
            return;
        }
        status(tr("Downloading..."));
        // Stays 0 when the listing does not name the file, so a file with any bytes in it then
        // fails the size check below.
        std::uint64_t expected = 0;
        try {
            // The folder is relative to the login's own.
            session.change_folder(folder.empty() ? std::string() : folder.substr(1));
            for (const net::FtpEntry& entry : session.list())
                if (entry.name == file)
                    expected = entry.size;
            status(tr("Got list of indices.."));
            session.get(file, local, progress);
        } catch (const net::NetError& error) {
            if (error.kind != net::NetError::Cancelled)
                post([this, text = QString::fromStdString(error.what())] {
                    SetStatus(text);
                    OnEnded(false);
                });
            return;
        } catch (const std::exception& error) {
            post([this, text = QString::fromStdString(error.what())] { OnCannotSave(text); });
            return;
        }
        session.close();
        std::error_code failed;
        const std::uintmax_t size = std::filesystem::file_size(local, failed);
        if (failed || size != expected) {
            // A transfer that broke off, or a file the listing did not name: nothing half is kept.
            std::filesystem::remove(local, failed);
            status(tr("Download incomplete. Please try again."));
            post([this] { OnEnded(false); });
            return;
        }
        *written = true;
        // The flag is set before success is posted. If the user ends the dialog between the two,
        // success_ is still false and done() finds the flag and deletes the file.
        post([this] {
            SetStatus(tr("Downloaded."));
            OnEnded(true);
        });
    });
}

void CFtpProfileLoader::OnConnectFailed()
{
    if (ended_)
        return;
    QMessageBox::critical(this, tr("FTP"), tr("Unable to connect to the FTP server."), QMessageBox::Ok);
    OnEnded(false);
    // The user has already read the message, so the dialog closes at once; success_ stays false.
    accept();
}

void CFtpProfileLoader::OnCannotSave(const QString& error)
{
    if (ended_)
        return;
    QMessageBox::information(this, tr("FTP"), tr("Unable to save the file: %1.").arg(error), QMessageBox::Ok);
    OnEnded(false);
}

void CFtpProfileLoader::OnEnded(bool success)
{
    // A report that comes after the user ended the dialog changes nothing.
    if (ended_)
        return;
    ended_ = true;
    success_ = success;
    button_->setText(tr("OK"));
    if (success_)
        accept();
}

// The product is taken before the division, so the whole-number percentage survives: 512 of 2048
// bytes gives 25.
void CFtpProfileLoader::FtpDataTransferProgress(qint64 readBytes, qint64 totalBytes)
{
    if (ended_)
        return;
    SetStatus(tr("Downloaded %1 out of %2").arg(FormatByteSize(readBytes), FormatByteSize(totalBytes)));
    // A transfer of unknown size leaves the bar as it is.
    if (totalBytes != 0)
        progress_->setValue(static_cast<int>(readBytes * 100 / totalBytes));
}

void CFtpProfileLoader::OnCancelButton()
{
    // The one button serves as Cancel and later as OK. Both take this way, as success does, so the
    // dialog's result code does not tell whether the file arrived; Succeeded() does.
    accept();
}

void CFtpProfileLoader::done(int result)
{
    if (!success_) {
        // Stopping the transfer removes its part; a file that landed just before the user ended the dialog goes too.
        worker_.stop();
        // Read only after the worker has been stopped, as it may set the flag until then. The
        // exchange clears it, so a second call deletes nothing.
        if (written_->exchange(false))
            QFile::remove(localPath_);
        // Steps that are still queued find this set and change nothing.
        ended_ = true;
    }
    QDialog::done(result);
}

} // namespace ov::app
