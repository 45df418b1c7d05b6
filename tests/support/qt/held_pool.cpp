/*
 * Two semaphores hold the pool: the constructor waits on one until the task runs, the task on the
 * other until Release.
 */
#include "held_pool.h"

namespace ov::test {

HeldPool::HeldPool(QThreadPool& pool)
{
    pool.setMaxThreadCount(1);
    QSemaphore started;
    pool.start([&started, this] {
        started.release();
        held_.acquire();
    });
    started.acquire();
}

HeldPool::~HeldPool()
{
    Release();
}

void HeldPool::Release()
{
    if (!released_)
        held_.release();
    released_ = true;
}

} // namespace ov::test
