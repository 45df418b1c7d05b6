// Downloads one program, the remote-support tool, and starts it once its detached signature ("<address>.sig") has
// held under the installation's key. The owner deletes the object on either of its signals.
#pragma once

#include "net/network_settings.h"
#include "net/worker.h"
#include "shell/model/net_task.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>

class QWidget;

namespace ov::app {

class CDownloadAndRun : public QObject {
    Q_OBJECT
public:
    /// `source` must be configured. The progress dialog is window-modal over `parent`.
    CDownloadAndRun(const net::SignedSource& source, QWidget* parent);
    ~CDownloadAndRun() override;

    void StartDownload();
    /// The file name that the program gets: the address's last non-empty part when plain, else "Client".
    QString TargetName() const { return target_name_; }
    QProgressDialog* ProgressDialog() const { return progress_; }

signals:
    void downloadSuccessful();
    void downloadError(QString errorString);

public slots:
    /// Stops a running download and removes what it wrote.
    void AbortDownload();
    void finishDownload(const ov::app::NetReply& reply);
    void DownloadProgress(qint64 received, qint64 total);

private:
    net::SignedSource source_;
    QString target_name_;
    QString target_path_;
    QPointer<QProgressDialog> progress_;
    net::Worker worker_;
    bool running_ = false;
};

} // namespace ov::app
