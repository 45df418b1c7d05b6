// A thread pool held busy by a test: one thread, taken by a task that waits until the test lets it go, so that work
// sent to that pool waits visibly while work sent anywhere else runs.
#pragma once

#include <QSemaphore>
#include <QThreadPool>

namespace ov::test {

class HeldPool {
public:
    /// Leaves the pool one thread and returns once the holding task runs on it.
    explicit HeldPool(QThreadPool& pool);
    /// Lets the pool go, if the test has not.
    ~HeldPool();
    HeldPool(const HeldPool&) = delete;
    HeldPool& operator=(const HeldPool&) = delete;

    void Release();

private:
    QSemaphore held_;
    bool released_ = false;
};

} // namespace ov::test
