#include "platform/parallel.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <sched.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace ov {
namespace {

/// Far enough below the interface's 0 that it wins a core at once, near enough that the work still moves on a busy
/// machine.
constexpr int kBackgroundNiceness = 10;

/// Set on a thread that works in the background, so that the loops it starts are helped by threads like it.
thread_local bool in_background = false;

class ThreadPool {
public:
    /// The workers of a background pool run below the interface's priority, as the threads that they help do.
    ThreadPool(unsigned size, bool background)
    {
        for (unsigned i = 0; i < size; ++i)
            workers_.emplace_back([this, background] {
                if (background)
                    yield_to_interactive_threads();
                work();
            });
    }

    ~ThreadPool()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
    }

    void submit(std::function<void()> task)
    {
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        changed_.notify_one();
    }

private:
    void work()
    {
        for (;;) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_)
                return;
            const std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

/// One call of parallel_for. A worker that arrives after the call has returned finds no range and leaves `body` alone.
struct Loop {
    const std::function<void(std::size_t, std::size_t)>* body = nullptr;
    std::size_t count = 0;
    std::size_t grain = 0;
    std::size_t ranges = 0;
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> finished = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;

    void work()
    {
        for (std::size_t range = next++; range < ranges; range = next++) {
            try {
                if (!failed)
                    (*body)(range * grain, std::min(count, (range + 1) * grain));
            } catch (...) {
                if (!failed.exchange(true))
                    failure = std::current_exception();
            }
            if (++finished == ranges) {
                const std::lock_guard lock(mutex);
                all_finished.notify_one();
            }
        }
    }

    std::mutex mutex;
    std::condition_variable all_finished;
};

unsigned count_threads()
{
    if (const char* wanted = std::getenv("OV_THREADS"); wanted && std::atoi(wanted) > 0)
        return static_cast<unsigned>(std::min(std::atoi(wanted), 256));
    cpu_set_t allowed;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

unsigned thread_count()
{
    static const unsigned count = count_threads();
    return count;
}

void run_on_pool(std::function<void()> task)
{
    static ThreadPool pool(thread_count(), false);
    pool.submit(std::move(task));
}

namespace {

/// The helpers of loops that background threads start. Were they the interface's, a pass in the background would
/// take every core at the interface's own priority, and the interface would wait its turn behind them.
void run_in_background(std::function<void()> task)
{
    static ThreadPool pool(thread_count(), true);
    pool.submit(std::move(task));
}

} // namespace

void parallel_for(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body)
{
    grain = std::max<std::size_t>(grain, 1);
    const std::size_t ranges = count / grain + (count % grain != 0);
    if (ranges <= 1 || thread_count() == 1) {
        for (std::size_t range = 0; range < ranges; ++range)
            body(range * grain, std::min(count, (range + 1) * grain));
        return;
    }

    const auto loop = std::make_shared<Loop>();
    loop->body = &body;
    loop->count = count;
    loop->grain = grain;
    loop->ranges = ranges;
    const auto help = in_background ? run_in_background : run_on_pool;
    for (std::size_t i = 1; i < std::min<std::size_t>(ranges, thread_count()); ++i)
        help([loop] { loop->work(); });
    loop->work();

    std::unique_lock lock(loop->mutex);
    loop->all_finished.wait(lock, [&] { return loop->finished == ranges; });
    if (loop->failure)
        std::rethrow_exception(std::exchange(loop->failure, nullptr));
}

void yield_to_interactive_threads()
{
    // Linux gives each thread its own niceness; the first thread's id is the process's.
    if (::gettid() == ::getpid() || in_background)
        return;
    in_background = true;
    const auto thread = static_cast<id_t>(::gettid());
    errno = 0;
    const int niceness = ::getpriority(PRIO_PROCESS, thread);
    // A thread that a niced start already put lower stays there.
    if (errno == 0 && niceness < kBackgroundNiceness)
        (void)::setpriority(PRIO_PROCESS, thread, kBackgroundNiceness);
}

} // namespace ov
