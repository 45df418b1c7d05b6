/*
 * Jobs go straight to a small thread pool, or into a list while a frame paints. The end of the
 * frame moves that list into the pool in the order it was filled. Releases bypass the list, so a
 * frame never delays them.
 */
#include "layout/ui/picture_workers.h"

#include "layout/ui/picture_drawing.h"

#include <QThread>

#include <algorithm>

#include <sched.h>

namespace ov::app {
namespace {

/// Memory goes back before more pictures are made.
constexpr int kReleasePriority = 1;

} // namespace

PictureWorkers::PictureWorkers()
{
    // Of the cores the process may run on, not of the machine's.
    int cores = QThread::idealThreadCount();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        cores = std::min(cores, CPU_COUNT(&allowed));
    // At least one thread even on a single core, and at most four: 2 cores give 1, 4 give 3, 16
    // give 4.
    pool_.setMaxThreadCount(std::clamp(cores - 1, 1, 4));
}

PictureWorkers::~PictureWorkers()
{
    Clear();
    pool_.waitForDone();
}

void PictureWorkers::Start(std::function<void()> job, int priority)
{
    if (holding_) {
        held_.push_back({std::move(job), priority});
        return;
    }
    StartPictureJob(pool_, std::move(job), priority);
}

void PictureWorkers::Release(std::function<void()> release)
{
    StartPictureJob(pool_, std::move(release), kReleasePriority);
}

void PictureWorkers::FrameEnds()
{
    holding_ = false;
    std::vector<Held> held = std::exchange(held_, {});
    for (Held& h : held)
        StartPictureJob(pool_, std::move(h.job), h.priority);
}

bool PictureWorkers::WaitForDone(int budget_ms)
{
    // Jobs still in the list are unknown to the pool, which could otherwise report that all is
    // done without them.
    FrameEnds();
    return pool_.waitForDone(budget_ms);
}

void PictureWorkers::Clear()
{
    held_.clear();
    pool_.clear();
}

} // namespace ov::app
