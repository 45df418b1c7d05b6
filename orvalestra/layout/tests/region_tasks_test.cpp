/*
 * Exercises RegionTasks, which runs the task of a slot on a thread pool and applies its completion
 * later, either from the event loop or inside Wait. Held tasks block on a promise, so a test
 * decides when a body ends, and it turns the event loop by hand to decide when that end is
 * noticed. A slot counts as running until its completion has been applied, not merely until its
 * body has returned. Completions append their names to a shared list, whose order is the evidence.
 */
#include "layout/model/region/region_tasks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ov::app {
namespace {

// Turns the event loop in slices of up to 10 ms until `done` holds or 30 seconds pass. Sleeping
// instead would hang the tests, since completions reach them through the events processed here.
bool wait_for(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked afresh, so a condition met during the last slice still counts as success.
    return done();
}

/// A task on `slot` that runs until `release` is set, and whose completion notes `name` in `order`.
void start_held(RegionTasks& tasks, RegionTasks::Slot slot, std::shared_future<void> release,
                std::vector<const char*>& order, const char* name)
{
    tasks.Restart(slot, {}, [release, &order, name]() -> RegionTasks::Completion {
        release.wait();
        // The name is noted by the returned completion and not by the body, so `order` shows when
        // results are applied, not when pool threads finish.
        return [&order, name] { order.push_back(name); };
    });
}

TEST(RegionTasks, AfterAppliedRunsAtOnceWhenIdleElseFromTheEventLoopAfterItsOwnSlotsCompletion)
{
    QThreadPool pool;
    RegionTasks tasks(pool);
    QObject context;
    std::vector<const char*> order;

    // Nothing runs in the slot, so the callback must have run before AfterApplied returns: the
    // next line looks without turning the event loop.
    tasks.AfterApplied(RegionTasks::Slot::Preparation, &context, [&] { order.push_back("idle"); });
    EXPECT_EQ(order, std::vector<const char*>{"idle"});
    order.clear();

    std::promise<void> preparation;
    std::promise<void> contour;
    start_held(tasks, RegionTasks::Slot::Preparation, preparation.get_future().share(), order, "preparation");
    start_held(tasks, RegionTasks::Slot::Contour, contour.get_future().share(), order, "contour");
    int after = 0;
    tasks.AfterApplied(RegionTasks::Slot::Preparation, &context, [&] {
        ++after;
        order.push_back("after");
    });
    // Another slot's end is not the one waited for.
    contour.set_value();
    ASSERT_TRUE(wait_for([&] { return !tasks.IsRunning(RegionTasks::Slot::Contour); }));
    // One more turn of the loop gives a callback wrongly queued by the contour task the chance to
    // run and be caught.
    QCoreApplication::processEvents();
    EXPECT_EQ(after, 0);

    // Applied inside a wait, the completion runs there; what waits for it runs later, from the event loop.
    preparation.set_value();
    tasks.Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(after, 0);
    ASSERT_TRUE(wait_for([&] { return after > 0; }));
    EXPECT_EQ(order, (std::vector<const char*>{"contour", "preparation", "after"}));
    // Once: a later task's end does not run it again.
    std::promise<void> again;
    // Fulfilled in advance, so this task does not block and Wait can return.
    again.set_value();
    start_held(tasks, RegionTasks::Slot::Preparation, again.get_future().share(), order, "again");
    tasks.Wait(RegionTasks::Slot::Preparation);
    QCoreApplication::processEvents();
    EXPECT_EQ(after, 1);
}

TEST(RegionTasks, AfterAppliedIsDroppedWithItsContext)
{
    QThreadPool pool;
    RegionTasks tasks(pool);
    std::vector<const char*> order;
    std::promise<void> release;
    start_held(tasks, RegionTasks::Slot::Preparation, release.get_future().share(), order, "preparation");
    bool ran = false;
    {
        auto context = std::make_unique<QObject>();
        tasks.AfterApplied(RegionTasks::Slot::Preparation, context.get(), [&] { ran = true; });
    }
    release.set_value();
    // The completion's name shows that the task's end was handled; only then does the absence of
    // the callback mean anything.
    ASSERT_TRUE(wait_for([&] { return !order.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);

    // Gone between the completion and the event loop's turn, it is dropped too.
    std::promise<void> second;
    start_held(tasks, RegionTasks::Slot::Preparation, second.get_future().share(), order, "second");
    auto context = std::make_unique<QObject>();
    tasks.AfterApplied(RegionTasks::Slot::Preparation, context.get(), [&] { ran = true; });
    second.set_value();
    // Wait applies the completion but leaves the callback queued, which opens the gap in which the
    // context is destroyed.
    tasks.Wait(RegionTasks::Slot::Preparation);
    context.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(RegionTasks, TheEndOfADroppedTaskLeavesTheNextOneRunning)
{
    QThreadPool pool;
    RegionTasks tasks(pool);
    std::vector<const char*> order;
    std::promise<void> dropped;
    dropped.set_value();
    start_held(tasks, RegionTasks::Slot::Contour, dropped.get_future().share(), order, "dropped");
    // Ended, and its end told to the event loop, which has not run since.
    pool.waitForDone();
    EXPECT_TRUE(tasks.IsRunning(RegionTasks::Slot::Contour)) << "running until its completion is applied";
    tasks.Abandon(RegionTasks::Slot::Contour);
    std::promise<void> next;
    start_held(tasks, RegionTasks::Slot::Contour, next.get_future().share(), order, "next");
    // Delivers the stale end of the dropped task while `next` is still held. If ends were matched
    // by slot alone, this would finish `next` early or apply the dropped completion.
    QCoreApplication::processEvents();
    EXPECT_TRUE(tasks.IsRunning(RegionTasks::Slot::Contour));
    EXPECT_TRUE(order.empty());
    next.set_value();
    ASSERT_TRUE(wait_for([&] { return !order.empty(); }));
    EXPECT_EQ(order, std::vector<const char*>{"next"});
}

TEST(RegionTasks, ATaskWhoseBodyThrowsEndsAndIsToldSo)
{
    QThreadPool pool;
    RegionTasks tasks(pool);
    int finished = 0;
    // Counts only the contour slot's ends; the comparison adds 1 or 0.
    QObject::connect(&tasks, &RegionTasks::Finished,
                     [&](RegionTasks::Slot slot) { finished += slot == RegionTasks::Slot::Contour; });
    tasks.RestartStoppable(RegionTasks::Slot::Contour, {}, [](const Interrupter&) -> RegionTasks::Completion {
        throw std::out_of_range("the work file ends early");
    });
    // A throwing body returns no completion, so the Finished signal is what shows the end.
    ASSERT_TRUE(wait_for([&] { return finished == 1; }));
    EXPECT_FALSE(tasks.IsRunning(RegionTasks::Slot::Contour));
}

} // namespace
} // namespace ov::app
