#include "spool/queue/monitor.h"

#include "formats/spool_names.h"
#include "formats/text.h"
#include "platform/files.h"

#include <atomic>
#include <bit>

namespace ov::spool {
namespace {

constexpr Change kChanges[] = {kQueueChanged, kSavedJobsChanged, kQueueFileRewritten, kStatusChanged, kLogChanged};

// Each change has a group of words, with one bit for each slot.
constexpr int kBitsPerWord = 32;
constexpr std::size_t kGroupWords = Monitor::kSlots / kBitsPerWord;

/// A session file that holds 0 keeps everybody out of the mappings; any other is brought up to date.
bool join_session(const QueueFolder& queue)
{
    try {
        const auto lock = NamedLock::acquire(session_lock_name(queue.printer()), kSessionLockWait);
        if (!lock)
            return true;
        const std::string text = std::filesystem::exists(queue.session()) ? read_file(queue.session()) : "";
        const std::optional<int> session = leading_number<int>(text);
        if (session == 0)
            return false;
        if (session != kSessionNumber)
            write_all(open_file(queue.session(), Open::Truncate).get(), std::to_string(kSessionNumber));
    } catch (const std::system_error&) {
        // The mappings work without the file.
    }
    return true;
}

} // namespace

Monitor::Monitor(const QueueFolder& queue)
{
    if (!std::filesystem::is_directory(queue.path()) || !join_session(queue))
        return;
    printer_.emplace(printer_monitor_name(queue.printer()));
    log_.emplace(log_monitor_name());
}

Monitor Monitor::for_raising(const QueueFolder& queue)
{
    try {
        return Monitor(queue);
    } catch (const std::system_error&) {
        return {};
    }
}

std::optional<Monitor> Monitor::SetupIPCFam(const QueueFolder& queue)
{
    try {
        Monitor monitor(queue);
        if (monitor.log_ && !(monitor.slot_ = monitor.log_->claim_slot(kSlots)))
            return std::nullopt;
        return monitor;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::span<std::uint32_t> Monitor::group_of(Change change) const
{
    if (change == kLogChanged)
        return log_->words().first(kGroupWords);
    return printer_->words().subspan(std::countr_zero<unsigned>(change) * kGroupWords, kGroupWords);
}

void Monitor::raise(unsigned changes) const
{
    if (!printer_)
        return;
    for (const Change change : kChanges)
        if (changes & change)
            for (std::uint32_t& word : group_of(change))
                std::atomic_ref(word).store(UINT32_MAX);
}

unsigned Monitor::take_changes() const
{
    if (!slot_)
        return 0;
    const std::uint32_t bit = 1u << (*slot_ % kBitsPerWord);
    unsigned changes = 0;
    for (const Change change : kChanges)
        if (std::atomic_ref(group_of(change)[*slot_ / kBitsPerWord]).fetch_and(~bit) & bit)
            changes |= change;
    return changes;
}

} // namespace ov::spool
