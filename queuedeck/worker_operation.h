// What the window asks of its network worker. Each operation carries what it needs, so the worker never has to ask
// the window back.
#pragma once

#include "queuedeck/move_plan.h"

#include <QString>
#include <variant>
#include <vector>

namespace ov::queuedeck::op {

/// Loads the hosts and connects to the one used last.
struct Start {};
struct SelectHost {
    int index;
};
struct SelectPrinter {
    int index;
};
/// Sent in this order.
struct MoveJobs {
    std::vector<JobMove> moves;
};
/// Back into the queue: job i goes behind row `start` + i.
struct Resubmit {
    std::vector<int> jobs;
    int start;
};
/// Out of the queue, into the saved jobs.
struct RemoveToSaved {
    std::vector<int> jobs;
};
struct DeleteSaved {
    std::vector<int> jobs;
};
struct DisableQueue {};
struct EnableQueue {};
struct FetchPreview {
    int job;
};
/// Raises a change bit for every viewer of the printer.
struct NotifyChange {
    unsigned change;
};
/// Kills the jobs, then pauses the queue so that the next one does not start by itself.
struct KillJobs {
    std::vector<int> jobs;
};
struct Quit {};
/// Print-and-cut jobs only: the window leaves out the others.
struct CutJobs {
    std::vector<int> jobs;
};
/// `target` is the root of a removable volume on the server's computer.
struct SaveCutJob {
    int job;
    QString target;
};

} // namespace ov::queuedeck::op

namespace ov::queuedeck {

using WorkerOperation =
    std::variant<op::Start, op::SelectHost, op::SelectPrinter, op::MoveJobs, op::Resubmit, op::RemoveToSaved,
                 op::DeleteSaved, op::DisableQueue, op::EnableQueue, op::FetchPreview, op::NotifyChange, op::KillJobs,
                 op::Quit, op::CutJobs, op::SaveCutJob>;

} // namespace ov::queuedeck
