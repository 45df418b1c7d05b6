// The helpers that drive windows in the tests.
#include "tests/support/qt/widgets.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace ov::test {
namespace {

TEST(ProcessUntil, TakesAnEventQueuedBehindTheOneWhoseDeliveryWaits)
{
    // A dialog's drive, started by a timer due at once, and a worker's report posted before the loop runs: the report
    // sits behind the drive in one batch of posted events.
    QObject target;
    QEventLoop loop;
    bool reported = false;
    bool seen = false;
    QTimer::singleShot(0, &target, [&] {
        seen = process_until([&] { return reported; });
        loop.quit();
    });
    QMetaObject::invokeMethod(
        &target, [&] { reported = true; }, Qt::QueuedConnection);
    loop.exec();
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace ov::test
