// Fetches one kind of additional content: logs on to the content server, lists the kind's remote folder, downloads
// every archive in it and unpacks each into the local folder on the program's pool. The dialog closes once all are
// unpacked, or on Cancel, which stops the transfer and leaves no part of it.
#pragma once

#include "net/network_settings.h"
#include "net/worker.h"

#include <QDialog>
#include <QFuture>
#include <QStringList>

#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QThreadPool;

namespace ov::app {

class CPayloadDownloadDlg : public QDialog {
    Q_OBJECT
public:
    /// `server` must be configured: without a content server the program offers no content. The archives are
    /// unpacked on `unpacking`, which outlives the dialog.
    CPayloadDownloadDlg(int kind, const net::ContentServer& server, QThreadPool& unpacking, QWidget* parent = nullptr);
    /// Waits for every unpacking it started.
    ~CPayloadDownloadDlg() override;

    /// Starts the session, then runs the dialog.
    int exec() override;

    QString Status() const;
    /// The archives that could not be unpacked, with the reason, once the dialog has ended.
    const QStringList& FailedArchives() const { return failed_archives_; }

public slots:
    void OnCancel();
    void StartCommunications();
    void FinishItself();

private:
    void SetStatus(const QString& text);
    void OnListed(int count);
    void OnFileProgress(qint64 done, qint64 total);
    void OnDownloaded(const QString& name, const QString& path);
    void OnDownloadFailed(const QString& name);
    void OnSessionEnded();
    void OnExtracted(const QString& archive, bool ok, const QString& error);
    void FinishWhenDone();

    QThreadPool& unpacking_;
    /// The dialog goes only once every unpacking it started has ended.
    std::vector<QFuture<void>> unpacks_;
    int kind_;
    net::ContentServer server_;
    QString remote_folder_;
    QString local_folder_;
    net::Worker worker_;
    int listed_ = 0;
    int finished_files_ = 0;
    int extracting_ = 0;
    bool session_ended_ = false;
    bool finished_ = false;
    QStringList failed_archives_;

    QLabel* status_;
    QProgressBar* files_progress_;
    QProgressBar* file_progress_;
    QPushButton* cancel_;
};

} // namespace ov::app
