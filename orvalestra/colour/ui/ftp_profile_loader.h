// Fetches one profile of the online profile service into the local colour folder, in a small modal dialog that tells
// how far the transfer is and whether the file arrived whole.
#pragma once

#include "net/network_settings.h"
#include "net/worker.h"

#include <QDialog>

#include <atomic>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ov::app {

class CFtpProfileLoader : public QDialog {
    Q_OBJECT

public:
    /// `inRemotePath` is "/"-separated below the download login's folder; its last part names the file, which lands
    /// at `inLocalPath`. The transfer starts at once and reports while the dialog runs.
    CFtpProfileLoader(const QString& inRemotePath, const QString& inLocalPath, QWidget* parent = nullptr,
                      const net::ContentServer& server = net::NetworkSettings::load().profile_download);
    ~CFtpProfileLoader() override;

    /// The file arrived with the size that the server listed.
    bool Succeeded() const { return success_; }
    QString Status() const;
    QPushButton& Button() const { return *button_; }
    QProgressBar& Progress() const { return *progress_; }

    /// However the dialog ends without success, the file it made is gone.
    void done(int result) override;

    /// The folder to change to and the file to fetch, from a remote path: "a/b/c.icc" gives "/a/b" and "c.icc".
    static std::pair<QString, QString> SplitRemotePath(const QString& path);

private slots:
    void OnCancelButton();
    void FtpDataTransferProgress(qint64 readBytes, qint64 totalBytes);

private:
    void Start();
    void SetStatus(const QString& text);
    void OnConnectFailed();
    void OnCannotSave(const QString& error);
    void OnEnded(bool success);

    QLabel* status_;
    QProgressBar* progress_;
    QPushButton* button_;
    net::ContentServer server_;
    QString remotePath_;
    QString localPath_;
    QString fileName_;
    bool success_ = false;
    bool ended_ = false;
    /// Set by the transfer once the file stands at the local path.
    std::shared_ptr<std::atomic<bool>> written_ = std::make_shared<std::atomic<bool>>(false);
    net::Worker worker_;
};

} // namespace ov::app
