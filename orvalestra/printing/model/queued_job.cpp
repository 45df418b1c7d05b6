#include "printing/model/queued_job.h"

#include "formats/queue_files.h"

#include <algorithm>
#include <system_error>

namespace ov::app {

QueuedJobState queued_job_state(const QueueFolder& queue, int job)
{
    std::error_code error;
    if (std::filesystem::exists(queue.description(JobPlace::Saved, job), error))
        return {QueuedJobState::Kind::Printed};
    if (!std::filesystem::exists(queue.description(JobPlace::Queued, job), error))
        return {QueuedJobState::Kind::Removed};
    try {
        const PrinterStatusRecord status = get_que_status(queue);
        if (status.enabled && status.is_printing(job)) {
            const int percent = std::clamp(status.percent, 0, 100);
            const bool printing = (status.state & 0xFF) == PrinterStatusRecord::kPrinting;
            return {QueuedJobState::Kind::Waiting, {}, printing ? 50 + percent / 2 : percent / 2};
        }
        if (status.enabled || status.job_number != job)
            return {};
        const std::vector<int> jobs = get_que(queue);
        if (std::ranges::find(jobs, job) == jobs.end())
            return {};
        return {QueuedJobState::Kind::Stopped, status.reason.value_or(std::string(kUnknownReason))};
    } catch (const std::exception&) {
        // A status or queue that the scheduler is writing reads whole at the next look.
        return {};
    }
}

} // namespace ov::app
