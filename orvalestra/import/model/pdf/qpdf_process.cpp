/*
 * Starts one child server and turns its pipes into Qt signals. One notifier watches the output,
 * whose text is split into lines, and another watches for the end of the child; cleanup then
 * reports the slot as free, once. Commands go the other way through write.
 */
#include "import/model/pdf/qpdf_process.h"

#include <QMetaObject>
#include <QSocketNotifier>

#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <unistd.h>

namespace ov::app {
namespace {

/// Two renderers on two threads never read at the same time.
std::mutex& output_lock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

QPdfProcess::QPdfProcess(QObject* renderer, int index, const std::filesystem::path& program,
                         const std::vector<std::string>& arguments)
    : QObject(renderer), index_(index)
{
    try {
        child_.emplace(Command{.program = program,
                               .arguments = arguments,
                               .input = Redirect::Piped,
                               .output = Redirect::Piped,
                               .group = Command::OwnGroup});
    } catch (const std::exception&) {
        // Queued because the pool connects to releaseMe only after this constructor returns;
        // emitted now it would reach nobody.
        QMetaObject::invokeMethod(
            this, [this] { cleanup(-1); }, Qt::QueuedConnection);
        return;
    }
    ::fcntl(child_->input.get(), F_SETFL, ::fcntl(child_->input.get(), F_GETFL) | O_NONBLOCK);
    output_ = new QSocketNotifier(child_->output.get(), QSocketNotifier::Read, this);
    connect(output_, &QSocketNotifier::activated, this, &QPdfProcess::processPageServerMessage);
    end_ = new QSocketNotifier(child_->end_fd(), QSocketNotifier::Read, this);
    connect(end_, &QSocketNotifier::activated, this, [this] {
        // What the server wrote before it ended still counts.
        processPageServerMessage();
        cleanup(child_->wait());
    });
}

QPdfProcess::~QPdfProcess()
{
    if (child_ && isRunning()) {
        // Its input ends with ours; a server that does not go by itself is ended.
        child_->input = {};
        if (!child_->wait_for({std::chrono::milliseconds(200)}))
            child_->kill();
    }
}

bool QPdfProcess::isRunning() const
{
    if (!child_ || released_)
        return false;
    pollfd ended{.fd = child_->end_fd(), .events = POLLIN};
    // Zero means that nothing has happened on the end descriptor, so the child still runs. This
    // needs no event loop, so transfer can ask while it blocks the thread.
    return ::poll(&ended, 1, 0) == 0;
}

void QPdfProcess::write(const QByteArray& command)
{
    if (!child_ || !child_->input)
        return;
    const char* data = command.constData();
    std::size_t left = static_cast<std::size_t>(command.size());
    while (left > 0) {
        const ssize_t written = ::write(child_->input.get(), data, left);
        if (written < 0 && errno == EINTR)
            continue;
        // A full pipe gives -1 at once, since the input does not block.
        if (written <= 0)
            return;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

void QPdfProcess::processPageServerMessage()
{
    if (!child_ || !child_->output)
        return;
    QByteArray read;
    {
        const std::lock_guard lock(output_lock());
        char buffer[4096];
        for (;;) {
            pollfd ready{.fd = child_->output.get(), .events = POLLIN};
            // The output descriptor is left blocking, so read is called only after poll has
            // something for it.
            if (::poll(&ready, 1, 0) <= 0)
                break;
            const ssize_t count = ::read(child_->output.get(), buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            // At the end of output the descriptor stays readable, and an enabled notifier would
            // fire without pause.
            if (count <= 0) {
                // The end of its output: nothing more will come.
                output_->setEnabled(false);
                break;
            }
            read.append(buffer, static_cast<int>(count));
        }
    }
    pending_.append(read);
    // An unfinished line waits for the next read: "ab\ncd" emits "ab" and keeps "cd".
    for (int end; (end = pending_.indexOf('\n')) >= 0;) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        emit processServerMessage(index_, line);
    }
}

void QPdfProcess::cleanup(int)
{
    if (released_)
        return;
    released_ = true;
    if (output_)
        output_->setEnabled(false);
    // The end descriptor stays readable, so its notifier has to be switched off as well.
    if (end_)
        end_->setEnabled(false);
    emit releaseMe(index_);
}

} // namespace ov::app
