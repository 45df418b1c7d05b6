#include "shell/ui/content/payload_download_dialog.h"

#include "colour/core/profile_index.h"
#include "net/transfer.h"
#include "qt/messages.h"
#include "shell/model/content_kinds.h"
#include "shell/model/net_task.h"

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace ov::app {

namespace {

/// What unpacking one archive on the pool reports back.
struct Unpacked {
    bool ok = true;
    QString error;
};

/// Unpacks an archive into the folder and deletes it; an empty file is only deleted.
Unpacked ExtractPayloadArchive(const QString& folder, const QString& file)
{
    Unpacked result;
    if (QFileInfo(file).size() > 0) {
        const ExtractResult extracted = ExtractIndexArchive(file.toStdString(), folder.toStdString());
        result.ok = extracted.ok;
        result.error = QString::fromStdString(extracted.error);
    }
    QFile::remove(file);
    return result;
}

} // namespace

CPayloadDownloadDlg::CPayloadDownloadDlg(int kind, const net::ContentServer& server, QThreadPool& unpacking,
                                         QWidget* parent)
    : QDialog(parent), unpacking_(unpacking), kind_(kind), server_(server)
{
    const std::optional<ContentKindRow> row = ContentKindFor(kind);
    setObjectName("PayloadDownloaderDialog");
    setMinimumWidth(300);
    if (row) {
        setWindowTitle(QCoreApplication::translate("QObject", row->title));
        remote_folder_ = row->remote_folder;
        local_folder_ = ContentFolder(kind);
    }
    auto* layout = new QVBoxLayout(this);
    status_ = new QLabel(tr("Status"));
    files_progress_ = new QProgressBar;
    files_progress_->setRange(0, 1);
    files_progress_->setValue(0);
    file_progress_ = new QProgressBar;
    file_progress_->setRange(0, 100);
    file_progress_->setValue(0);
    cancel_ = new QPushButton(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    layout->addWidget(status_);
    layout->addWidget(files_progress_);
    layout->addWidget(file_progress_);
    layout->addLayout(buttons);
    connect(cancel_, &QPushButton::clicked, this, &CPayloadDownloadDlg::OnCancel);
}

CPayloadDownloadDlg::~CPayloadDownloadDlg()
{
    worker_.stop();
    for (QFuture<void>& unpack : unpacks_)
        unpack.waitForFinished();
}

int CPayloadDownloadDlg::exec()
{
    StartCommunications();
    return QDialog::exec();
}

QString CPayloadDownloadDlg::Status() const
{
    return status_->text();
}

void CPayloadDownloadDlg::SetStatus(const QString& text)
{
    if (!finished_)
        status_->setText(text);
}

void CPayloadDownloadDlg::StartCommunications()
{
    // Each step reports through a queued call: the session runs on the worker, the widgets live here.
    const auto post = [this](std::function<void()> step) {
        QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
    };
    const auto status = [post, this](const QString& text) { post([this, text] { SetStatus(text); }); };
    auto progress = ProgressTo(this, [this](qint64 done, qint64 total) { OnFileProgress(done, total); });
    worker_.start([server = server_, remote = remote_folder_.toStdString(), local = local_folder_, post, status,
                   progress, this](const net::CancelFlag& cancel) {
        net::FtpSession session(server.host, server.user, server.password, &cancel);
        std::vector<net::FtpEntry> entries;
        try {
            session.log_on();
            status(tr("Logged onto the server."));
            session.change_folder(remote);
            status(tr("Directory changed."));
            status(tr("Acquiring list of available contents."));
            entries = session.list();
        } catch (const net::NetError& error) {
            // The dialog stays with the error until the user cancels it.
            if (error.kind != net::NetError::Cancelled)
                status(QString::fromStdString(error.what()));
            return;
        }
        // Only plain files become files here: folders, links and names that would lead elsewhere stay out.
        std::erase_if(entries, [](const net::FtpEntry& entry) {
            return entry.kind != net::FtpEntry::File || !IsPlainContentName(QString::fromStdString(entry.name));
        });
        status(tr("Got list of indices. Downloading.."));
        const int count = static_cast<int>(entries.size());
        post([this, count] { OnListed(count); });
        for (const net::FtpEntry& entry : entries) {
            const QString name = QString::fromStdString(entry.name);
            const QString path = local + name;
            status(tr("Downloading %1.").arg(name));
            try {
                session.get(entry.name, path.toStdString(), progress);
            } catch (const net::NetError& error) {
                if (error.kind == net::NetError::Cancelled)
                    return;
                post([this, name] { OnDownloadFailed(name); });
                continue;
            } catch (const std::exception& error) {
                status(tr("Unable to save the file %1: %2.").arg(path, QString::fromStdString(error.what())));
                break;
            }
            post([this, name, path] { OnDownloaded(name, path); });
        }
        session.close();
        post([this] { OnSessionEnded(); });
    });
}

void CPayloadDownloadDlg::OnListed(int count)
{
    listed_ = count;
    files_progress_->setRange(0, std::max(count, 1));
    files_progress_->setValue(0);
}

void CPayloadDownloadDlg::OnFileProgress(qint64 done, qint64 total)
{
    // A transfer of unknown size leaves the bar as it is.
    if (total > 0)
        file_progress_->setValue(static_cast<int>(done * 100.0 / static_cast<double>(total)));
}

void CPayloadDownloadDlg::OnDownloaded(const QString& name, const QString& path)
{
    if (finished_)
        return;
    SetStatus(tr("Downloaded %1.").arg(name));
    files_progress_->setValue(++finished_files_);
    ++extracting_;
    auto* watcher = new QFutureWatcher<Unpacked>(this);
    connect(watcher, &QFutureWatcher<Unpacked>::finished, this, [this, watcher, name] {
        const Unpacked result = watcher->result();
        watcher->deleteLater();
        OnExtracted(name, result.ok, result.error);
    });
    const QFuture<Unpacked> unpack = QtConcurrent::run(&unpacking_, ExtractPayloadArchive, local_folder_, path);
    unpacks_.push_back(unpack);
    watcher->setFuture(unpack);
}

void CPayloadDownloadDlg::OnDownloadFailed(const QString& name)
{
    SetStatus(tr("Canceled download of %1.").arg(name));
    files_progress_->setValue(++finished_files_);
}

void CPayloadDownloadDlg::OnSessionEnded()
{
    session_ended_ = true;
    FinishWhenDone();
}

void CPayloadDownloadDlg::OnExtracted(const QString& archive, bool ok, const QString& error)
{
    --extracting_;
    if (!ok)
        failed_archives_ << tr("%1: %2").arg(archive, error);
    FinishWhenDone();
}

void CPayloadDownloadDlg::FinishWhenDone()
{
    if (finished_ || !session_ended_ || extracting_ > 0)
        return;
    if (!failed_archives_.isEmpty())
        qt::show_warning(this, tr("Warning"),
                         tr("These archives could not be unpacked:\n%1").arg(failed_archives_.join('\n')));
    FinishItself();
}

void CPayloadDownloadDlg::OnCancel()
{
    FinishItself();
}

void CPayloadDownloadDlg::FinishItself()
{
    if (finished_)
        return;
    finished_ = true;
    // Stopping the session cancels the running get, whose part is removed with it.
    worker_.stop();
    file_progress_->reset();
    accept();
}

} // namespace ov::app
