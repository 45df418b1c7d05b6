// One page server of a renderer's pool: a child program whose replies are read as they come, one line each.
#pragma once

#include "platform/process.h"

#include <QByteArray>
#include <QObject>

#include <filesystem>
#include <optional>

class QSocketNotifier;

namespace ov::app {

class QPdfProcess : public QObject {
    Q_OBJECT
public:
    /// Starts the server at once. One that cannot be started counts as ended as soon as events run.
    QPdfProcess(QObject* renderer, int index, const std::filesystem::path& program,
                const std::vector<std::string>& arguments);
    ~QPdfProcess() override;

    int index() const { return index_; }
    int pid() const { return child_ ? child_->pid() : 0; }
    /// False once the program has ended, or never started.
    bool isRunning() const;
    /// Without waiting: a command that the server cannot take now is lost, as it would be by a server that ended.
    void write(const QByteArray& command);

    /// "stop" was sent for the rendering in progress.
    bool stopping = false;
    /// "quit" was sent: the server takes no more work.
    bool ending = false;
    /// The time and rows of its last band.
    int time = 1;
    int rows = 1;

signals:
    /// One line of output, without its LF.
    void processServerMessage(int which, QByteArray message);
    void releaseMe(int which);

private slots:
    void processPageServerMessage();
    void cleanup(int ret);

private:
    int index_;
    std::optional<Child> child_;
    QSocketNotifier* output_ = nullptr;
    QSocketNotifier* end_ = nullptr;
    QByteArray pending_;
    bool released_ = false;
};

} // namespace ov::app
