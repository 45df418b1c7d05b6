// A data root with one installed printer whose queue is paused, and the real listener, server and scheduler behind it.
#pragma once

#include "formats/queue_files.h"
#include "platform/process.h"
#include "spool/client/client.h"
#include "tests/support/support.h"

#include <QImage>
#include <gmock/gmock.h>

namespace ov::queuedeck::test {

inline constexpr const char* kPrinter = "Studio";

class RealServer : public testing::Test {
protected:
    RealServer();
    ~RealServer() override;

    /// Queues a job with a preview of this colour; gives its number.
    int submit(const std::string& name, QColor preview = Qt::darkCyan, const std::string& description = "IMAGES:0\n",
               const std::string& printer = kPrinter);
    /// A saved job, made by taking a queued one out of the queue.
    int save(const std::string& name, const std::string& description = "IMAGES:0\n");
    std::vector<int> que() const { return get_que(queue); }
    spool::Client client() const;
    /// Ends the print servers that serve this data root, and leaves the listener.
    void kill_print_servers() const;

    ov::test::TempDataRoot root;
    ov::test::ReservedPort reserved;
    ov::test::ScopedEnv port;
    QueueFolder queue{kPrinter};
    std::optional<Child> listener;
};

/// Handles events until the condition holds; with a message for the test's output when it does not.
bool soon(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace ov::queuedeck::test
