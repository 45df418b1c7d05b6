#include "import/model/relay/relay_listening_thread.h"

namespace ov::app {

COVRelayListeningThread::~COVRelayListeningThread()
{
    {
        const std::lock_guard lock(waitMutex_);
        stop_ = true;
    }
    waitCondition_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void COVRelayListeningThread::start()
{
    thread_ = std::thread([this] { run(); });
}

void COVRelayListeningThread::run()
{
    // A program that could not create the mailslot only sleeps: its reads fail, and the owner hears the relay.
    mailslot_.CreateRelayMailslot();
    std::unique_lock lock(waitMutex_);
    while (!stop_) {
        lock.unlock();
        mailslot_.ReadRelayMailslot();
        lock.lock();
        waitCondition_.wait_for(lock, kReadInterval, [this] { return stop_; });
    }
}

} // namespace ov::app
