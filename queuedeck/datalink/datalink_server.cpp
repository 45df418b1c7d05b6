/*
 * Runs one scanning cycle over a cutter link. MainLoop polls the cutter's state, and
 * handle_transition acts on each change: it reads the barcode, sends the job list or has
 * determine_job ask for the chosen job. The traffic goes through exchange, which repeats
 * try_exchange within a time budget. While stand_by_ is set, the job questions are passed over;
 * sheet_done_ ends the loop. The raised stop_ ends waits early and is tested between steps.
 */
#include "queuedeck/datalink/datalink_server.h"

#include <cstdio>

namespace ov::queuedeck {
namespace {

using Clock = std::chrono::steady_clock;

// A \x escape takes in every hexadecimal digit that follows it, so the character after one must
// not be such a digit; here it is a dot or, in the job list, an O.
constexpr std::string_view kQueryState = "\x1B.d1:";
constexpr std::string_view kQueryBarcode = "\x1B.d2:";
/// The host's job list: one job, named by a tag and the digit 1.
constexpr std::string_view kJobList = "\x1B.d3\x02OVCutJob1\x03";
constexpr std::string_view kQueryChosenJob = "\x1B.d4:";
constexpr std::string_view kJobOffset = "\x1B.d5;0;60;-70;0;0:";
constexpr std::string_view kJobDone = "\x1B.d6;0:";
constexpr std::string_view kQueryPosition = "G\x03";
constexpr std::string_view kToolHome = "H\x03";

// The answer sizes are upper limits in bytes that include the end mark: a barcode of 9 characters
// and its mark make 10.
constexpr std::size_t kNumberAnswer = 4;
constexpr std::size_t kBarcodeAnswer = 10;
constexpr std::size_t kBarcodeLength = 9;
constexpr std::size_t kPositionAnswer = 21;
constexpr char kEndOfAnswer = '\x03';

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

/// The text before the end mark.
std::string_view body_of(const std::string& answer)
{
    // Without an end mark find returns npos, and substr then takes the whole answer. The view
    // points into the answer, which must outlive it.
    return std::string_view(answer).substr(0, answer.find(kEndOfAnswer));
}

// A body of " 4" gives 4. An empty or non-numeric body gives nothing, just as a failed exchange
// does.
std::optional<int> number_in(const std::optional<std::string>& answer)
{
    if (!answer)
        return std::nullopt;
    bool ok = false;
    const int number = latin1(body_of(*answer)).trimmed().toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

CDataLinkServer::CDataLinkServer(cutter::CutterLink link, Interrupter& stop, DataLinkTiming timing, QObject* parent)
    : QObject(parent), link_(std::move(link)), stop_(stop), timing_(timing)
{
}

void CDataLinkServer::Cancel()
{
    stop_.raise();
}

void CDataLinkServer::pause(Duration time) const
{
    wait_readable(stop_.fd(), {time});
}

std::optional<std::string> CDataLinkServer::try_exchange(std::string_view command, std::size_t answer_size,
                                                         Duration limit)
{
    const Wait wait{limit, &stop_};
    if (!link_.link_connect(wait)) {
        // A USB cutter that is missing was reported when its link was opened.
        if (!link_.is_usb()) {
            qDebug("Failed to establish network communication");
            emit reportStatus(tr("Could not establish network communication."));
        }
        return std::nullopt;
    }
    std::optional<std::string> answer;
    if (link_.link_send(command, wait)) {
        std::string received;
        // A command that wants no answer is complete once it is sent. Its result is an empty
        // string, which callers can tell from the nullopt of a failure.
        bool complete = answer_size == 0;
        while (!complete) {
            const std::optional<std::string> piece = link_.link_receive(answer_size - received.size(), wait);
            std::fprintf(stderr, "ReadResponse got %zu bytes, asked for %zu\n", piece ? piece->size() : 0,
                         answer_size - received.size());
            if (!piece)
                break;
            received += *piece;
            // A short answer ends at its mark: "1" and the mark complete a query that allows 4
            // bytes. If the link fails before either condition holds, the partial text is dropped.
            complete = received.size() >= answer_size || received.find(kEndOfAnswer) != std::string::npos;
        }
        if (complete)
            answer = std::move(received);
    }
    // Each exchange has a connection of its own, so that a cutter that was switched off and on again is found.
    link_.link_disconnect(wait);
    return answer;
}

std::optional<std::string> CDataLinkServer::exchange(std::string_view command, std::size_t answer_size)
{
    const Clock::time_point end = Clock::now() + timing_.exchange_budget;
    while (!stop_.raised()) {
        // Each try gets only what is left of the budget. With the default 5000 ms, a first try
        // that fails after 1200 ms and the pause of 100 ms leave 3700 ms for the second.
        const Duration left = std::chrono::floor<Duration>(end - Clock::now());
        if (left <= Duration::zero())
            break;
        if (std::optional<std::string> answer = try_exchange(command, answer_size, left))
            return answer;
        // Gives up rather than pause up to the end of the budget; by default that is the case from
        // 4900 ms on.
        if (Clock::now() + timing_.pause_between_tries >= end)
            break;
        pause(timing_.pause_between_tries);
    }
    return std::nullopt;
}

void CDataLinkServer::determine_job()
{
    const std::optional<int> chosen = number_in(exchange(kQueryChosenJob, kNumberAnswer));
    // Job number 0 is a valid choice; only a negative or missing number puts the server into
    // stand-by.
    if (!chosen || *chosen < 0) {
        stand_by_ = true;
        return;
    }
    cycle_.job_determined = true;
    // These two answers are awaited but not evaluated, and the job already counts as determined
    // whatever they are.
    exchange(kJobOffset, kNumberAnswer);
    exchange(kJobDone, kNumberAnswer);
    if (const std::optional<std::string> position = exchange(kQueryPosition, kPositionAnswer)) {
        int x = 0;
        int y = 0;
        // The first 13 characters hold two numbers of width 6 and a comma: "   120,  -340" gives x
        // 120 and y -340. If they do not parse, both coordinates keep their initial -1.
        if (std::sscanf(std::string(position->substr(0, 13)).c_str(), "%6d,%6d", &x, &y) == 2) {
            cycle_.x = x;
            cycle_.y = y;
        }
    }
    exchange(kToolHome, 0);
}

void CDataLinkServer::handle_transition(int previous, int state)
{
    // A communication error may come after any state. The switch below runs even after an
    // inconsistent transition, so a jump from 4 to 1 sets stand-by and the new scan lifts it
    // again.
    if (state != kCommunicationError && !is_allowed_transition(previous, state)) {
        emit reportStatus(tr("Inconsistent state transition. Going into stand by mode."));
        stand_by_ = true;
    }
    switch (state) {
    case kListening:
        // Going from cutting (5) to listening (0) ends the cycle, while going from scanning (1) to
        // listening means no job was determined, and polling goes on.
        sheet_done_ = previous == kJobDetermined || previous == kCutting;
        break;
    case kScanningBarcode:
        stand_by_ = false;
        // A new sheet: the barcode of one that was given up must not name its job.
        cycle_.barcode.clear();
        break;
    case kRequestingJobsList:
        if (stand_by_)
            break;
        if (const std::optional<std::string> barcode = exchange(kQueryBarcode, kBarcodeAnswer)) {
            cycle_.barcode = latin1(body_of(*barcode).substr(0, kBarcodeLength));
            emit reportStatus(tr("Bar code identified as %1").arg(cycle_.barcode));
        }
        exchange(kJobList, kNumberAnswer);
        break;
    case kJobDetermined:
        if (!stand_by_)
            determine_job();
        break;
    default:
        break;
    }
}

DataLinkCycle CDataLinkServer::MainLoop()
{
    cycle_ = {};
    // Answers to questions of an earlier cycle must not be taken for those of this one.
    if (link_.is_usb())
        link_.discard_input();
    while (!stop_.raised()) {
        const std::optional<std::string> answer = exchange(kQueryState, kNumberAnswer);
        // A stop breaks the exchange off; that is no news from the cutter.
        if (stop_.raised())
            break;
        int state = kCommunicationError;
        bool reported_error = false;
        if (const std::optional<int> number = number_in(answer)) {
            state = *number;
            // Such an answer leaves state_ at the last regular state, so the next one is compared
            // with that and not with the error.
            if (state < 0 && state != kCommunicationError) {
                emit reportStatus(tr("DLS error: %1").arg(state));
                stand_by_ = true;
                reported_error = true;
            }
        }
        if (!reported_error) {
            previous_state_ = state_;
            state_ = state;
            // A state that is polled repeatedly is handled once, so the job list is not sent again
            // at every poll.
            if (previous_state_ != state_)
                handle_transition(previous_state_, state_);
            emit reportStatus(tr("Status: %1").arg(state_name(state_)));
        }
        pause(timing_.poll_interval);
        if (sheet_done_ || stop_.raised())
            break;
        if (state_ == kCommunicationError) {
            emit reportStatus(tr("Recovering after communication error. Reestablishing connection."));
            break;
        }
    }
    if (!cycle_.barcode.isEmpty())
        emit reportStatus(tr("Terminating scanning procedure: Barcode %1, x %2, y %3")
                              .arg(cycle_.barcode)
                              .arg(cycle_.x)
                              .arg(cycle_.y));
    return cycle_;
}

} // namespace ov::queuedeck
