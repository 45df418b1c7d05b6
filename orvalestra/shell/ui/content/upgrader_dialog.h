// The upgrader: finds the newest release in the update feed, shows its release notes and, when the user applies it,
// downloads the installer, checks its signature and starts it. The window then closes, saving, so that the installer
// can replace the program.
#pragma once

#include "net/network_settings.h"
#include "net/worker.h"
#include "shell/model/appcast.h"
#include "shell/model/net_task.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTextBrowser;

namespace ov::app {

class CUpgraderDlg : public QDialog {
    Q_OBJECT
public:
    /// `updates` must be configured: without an address and a key the program offers no updates at all.
    CUpgraderDlg(const net::SignedSource& updates, const QString& running_version, QWidget* parent = nullptr);
    ~CUpgraderDlg() override;

    /// The folder that downloads go to before they are checked.
    static QString DownloadFolder();
    /// The state's controls, for tests and screenshots.
    QListWidget* Lines() const { return lines_; }
    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* CancelButton() const { return cancel_; }

signals:
    /// The installer runs: the main window closes now, saving its state.
    void InstallerStarted();

public slots:
    void CheckForUpdates();
    void Apply();
    void Cancel();
    void finishedXmlDownloadSlot(const ov::app::NetReply& reply);
    void finishedNotesDownloadSlot(const ov::app::NetReply& reply);
    void finishedAppDownloadSlot(const ov::app::NetReply& reply);
    void downloadProgressSlot(qint64 received, qint64 total);
    /// Closing the dialog, by Cancel or otherwise, stops a running download.
    void reject() override;

private:
    void AddLine(const QString& line);
    void ProcessAppcast(const QByteArray& document);
    void RequestReleaseNotes();
    void ShowCloseButton();

    net::SignedSource updates_;
    QString running_version_;
    bool checking_ = false;
    bool downloading_ = false;
    AppcastItem newest_;
    QString installer_path_;
    QString installer_name_;
    net::Worker worker_;

    QLabel* title_;
    QListWidget* lines_;
    QTextBrowser* notes_;
    QProgressBar* progress_;
    QDialogButtonBox* buttons_;
    QPushButton* apply_;
    QPushButton* cancel_;
};

} // namespace ov::app
