#include "shell/ui/content/download_and_run.h"

#include "net/run_verified.h"
#include "net/transfer.h"
#include "platform/files.h"
#include "shell/model/appcast.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>

#include <cmath>

namespace ov::app {

CDownloadAndRun::CDownloadAndRun(const net::SignedSource& source, QWidget* parent)
    : QObject(parent), source_(source), target_name_(DownloadFileName(QString::fromStdString(source.address), "Client"))
{
    const QString folder = QString::fromStdString((net::downloads_cache() / "downloads").string());
    target_path_ = folder + "/" + target_name_;
    progress_ = new QProgressDialog(tr("Download in progress..."), tr("Cancel"), 0, 100, parent);
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->reset();
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        if (!running_)
            return;
        AbortDownload();
        emit downloadError("Cancelled");
    });
}

CDownloadAndRun::~CDownloadAndRun()
{
    AbortDownload();
    if (progress_)
        progress_->deleteLater();
}

void CDownloadAndRun::StartDownload()
{
    if (running_)
        return;
    progress_->setValue(0);
    progress_->show();
    const QString folder = QFileInfo(target_path_).path();
    // The file must be makeable before anything is fetched; when it is not, the dialog goes and the owner hears why.
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        progress_->hide();
        emit downloadError(tr("The folder %1 cannot be made.").arg(folder));
        return;
    }
    running_ = true;
    RunNetTask(
        worker_, this,
        [url = source_.address, path = target_path_.toStdString(),
         progress = ProgressTo(this, [this](qint64 done, qint64 total) { DownloadProgress(done, total); })](
            const net::CancelFlag& cancel) {
            net::download(url, path, {.cancel = &cancel, .progress = progress});
            // The signature lies beside the program, under its address with ".sig".
            return QByteArray::fromStdString(net::fetch(url + ".sig", {.cancel = &cancel, .most_bytes = 1 << 16}));
        },
        [this](const NetReply& reply) { finishDownload(reply); });
}

void CDownloadAndRun::DownloadProgress(qint64 received, qint64 total)
{
    if (total > 0 && progress_)
        progress_->setValue(static_cast<int>(std::lround(static_cast<double>(received) * 100.0 / total)));
}

void CDownloadAndRun::finishDownload(const NetReply& reply)
{
    if (reply.outcome == NetReply::Cancelled)
        return;
    running_ = false;
    if (progress_)
        progress_->hide();
    if (!reply.ok()) {
        QFile::remove(target_path_);
        emit downloadError(reply.error);
        return;
    }
    try {
        net::run_verified(target_path_.toStdString(), target_name_.toStdString(),
                          {.kind = net::SignatureCheck::Sha256,
                           .signature = reply.body.toStdString(),
                           .public_key = source_.public_key});
    } catch (const std::exception& error) {
        emit downloadError(QString::fromStdString(error.what()));
        return;
    }
    emit downloadSuccessful();
}

void CDownloadAndRun::AbortDownload()
{
    // Stopping the worker cancels the transfer, which removes what it wrote.
    worker_.stop();
    running_ = false;
    QFile::remove(target_path_);
    if (progress_)
        progress_->hide();
}

} // namespace ov::app
