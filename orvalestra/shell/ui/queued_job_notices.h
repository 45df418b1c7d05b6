// How the main window follows a job that the print server of this computer took whole: its progress shows in the
// status bar while it prints, and when it has printed to a file or stopped in its queue the status bar and a box that
// leaves the window usable say so, since no dialog of the print is left to.
#pragma once

#include <QMessageBox>
#include <QObject>

#include <filesystem>
#include <string>

class QMainWindow;
class QProgressBar;

namespace ov::app {

class QueuedJobNotices : public QObject {
    Q_OBJECT

public:
    /// The boxes stand over `window`; `progress` is its status bar's bar.
    QueuedJobNotices(QMainWindow& window, QProgressBar& progress);

    /// Follows job `job` of `printer`'s queue until it has printed or stopped, while this lives. A job printed to a
    /// file in `folder` names the newest file there.
    void Follow(const std::string& printer, int job, const std::filesystem::path& folder);

private:
    void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text);

    QMainWindow& window_;
    QProgressBar& progress_;
};

} // namespace ov::app
