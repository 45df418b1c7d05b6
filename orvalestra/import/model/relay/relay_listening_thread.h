// The worker that owns the relay mailslot while the main window lives: it places every file that a relay printer hands
// to the layout program, about a second after its message came at the latest.
#pragma once

#include "import/model/relay/relay_mailslot.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace ov::app {

class COVRelayListeningThread {
public:
    /// How long the listener sleeps between two reads of the mailslot.
    static constexpr std::chrono::milliseconds kReadInterval{1000};

    /// `mailslot` must outlive the listener.
    explicit COVRelayListeningThread(RelayMailslot& mailslot) : mailslot_(mailslot) {}
    /// Stops the listener and waits for its current pass to end.
    ~COVRelayListeningThread();

    COVRelayListeningThread(const COVRelayListeningThread&) = delete;
    COVRelayListeningThread& operator=(const COVRelayListeningThread&) = delete;

    /// Creates the mailslot and starts reading it.
    void start();

private:
    void run();

    RelayMailslot& mailslot_;
    std::mutex waitMutex_;
    std::condition_variable waitCondition_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace ov::app
