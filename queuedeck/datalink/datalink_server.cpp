#include "queuedeck/datalink/datalink_server.h"

#include "qt/utf8.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <thread>

namespace ov::queuedeck {
namespace {

using Clock = std::chrono::steady_clock;

QString tr(const char* text)
{
    return QCoreApplication::translate("CDataLinkServer", text);
}

constexpr std::string_view kQueryState = "\x1B.d1:";
constexpr std::string_view kQueryBarcode = "\x1B.d2:";
constexpr std::string_view kQueryChosenJob = "\x1B.d4:";
constexpr std::string_view kJobDone = "\x1B.d6;0:";
constexpr std::string_view kQueryPosition = "G\x03";
constexpr std::string_view kToolHome = "H\x03";
/// The tag of the host's one job.
constexpr std::string_view kJobTag = "OVCutJob";
constexpr std::size_t kNumberAnswer = 4;
constexpr std::size_t kBarcodeAnswer = 10;
constexpr std::size_t kBarcodeLength = 9;
constexpr std::size_t kPositionAnswer = 21;
constexpr char kEndOfAnswer = '\x03';

std::optional<int> number_in(const std::optional<std::string>& answer)
{
    if (!answer)
        return std::nullopt;
    bool ok = false;
    const int number =
        QString::fromLatin1(answer->data(), static_cast<int>(answer->size())).remove(kEndOfAnswer).trimmed().toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

QString state_name(int state)
{
    switch (state) {
    case kCommunicationError:
        return tr("Communication error");
    case kTooManyConnections:
        return tr("Too many connections");
    case kEndOfReception:
        return tr("End of reception");
    case kInterfaceMismatch:
        return tr("Interface mismatch");
    case kListening:
        return tr("Listening");
    case kScanningBarcode:
        return tr("Scanning Barcode");
    case kRequestingJobsList:
        return tr("Requesting Jobs List");
    case kSelectingJob:
        return tr("Selecting Job");
    case kJobDetermined:
        return tr("Job Determined");
    case kCutting:
        return tr("Cutting");
    case kUserOperating:
        return tr("User Operating");
    case kStateError:
        return tr("Error");
    default:
        return tr("Unknown");
    }
}

bool is_allowed_transition(int previous, int state)
{
    if (previous == kCommunicationError || previous == kListening)
        return true;
    // A state that the cutter does not document is taken only from a fresh start.
    static const std::vector<std::vector<int>> kAllowedBefore = {
        {1, 2, 3, 5, 6, 7}, {5, 6}, {1}, {2}, {2, 3, 4}, {4, 6}, {1, 5}, {1, 2, 3, 4, 5, 6},
    };
    if (state < 0 || state >= static_cast<int>(kAllowedBefore.size()))
        return false;
    const std::vector<int>& allowed = kAllowedBefore[static_cast<std::size_t>(state)];
    return std::find(allowed.begin(), allowed.end(), previous) != allowed.end();
}

std::optional<int> job_of_barcode(const QString& barcode)
{
    static const QRegularExpression kJobCode("^[Dd]([0-9]+)$");
    const QRegularExpressionMatch match = kJobCode.match(barcode.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int job = match.captured(1).toInt(&ok);
    return ok ? std::optional(job) : std::nullopt;
}

CDataLinkServer::CDataLinkServer(cutter::CutterLink link, const Interrupter& stop,
                                 std::function<void(const QString&)> report, DataLinkTiming timing)
    : link_(std::move(link)), stop_(stop), report_(std::move(report)), timing_(timing)
{
}

void CDataLinkServer::sleep(Duration time) const
{
    wait_readable(stop_.fd(), {time});
}

std::optional<std::string> CDataLinkServer::exchange(std::string_view command, std::size_t answer_size)
{
    const Wait wait{timing_.exchange_budget, &stop_};
    const auto deadline = Clock::now() + timing_.exchange_budget;
    while (!stop_.raised()) {
        std::optional<std::string> answer;
        bool sent = false;
        if (!link_.link_connect(wait)) {
            qDebug("Failed to establish network communication");
            report_(tr("Could not establish network communication."));
        } else if (link_.link_send(command, wait)) {
            sent = true;
            std::string received;
            while (received.size() < answer_size && received.find(kEndOfAnswer) == std::string::npos) {
                const std::optional<std::string> piece = link_.link_receive(answer_size - received.size(), wait);
                if (!piece)
                    break;
                received += *piece;
            }
            if (answer_size == 0 || received.find(kEndOfAnswer) != std::string::npos || received.size() >= answer_size)
                answer = std::move(received);
        }
        link_.link_disconnect(wait);
        if (sent && answer)
            return answer;
        if (Clock::now() + timing_.pause_between_tries >= deadline)
            break;
        sleep(timing_.pause_between_tries);
    }
    return std::nullopt;
}

void CDataLinkServer::handle_transition(int previous, int state)
{
    if (state != kCommunicationError && !is_allowed_transition(previous, state)) {
        report_(tr("Inconsistent state transition. Going into stand by mode."));
        stand_by_ = true;
    }
    switch (state) {
    case kListening:
        if (previous == kJobDetermined || previous == kCutting)
            finished_ = true; // the sheet is done
        break;
    case kScanningBarcode:
        stand_by_ = false;
        break;
    case kRequestingJobsList:
        if (stand_by_)
            break;
        if (const std::optional<std::string> barcode = exchange(kQueryBarcode, kBarcodeAnswer)) {
            std::string text = barcode->substr(0, std::min(barcode->find(kEndOfAnswer), kBarcodeLength));
            cycle_.barcode = QString::fromLatin1(text.data(), static_cast<int>(text.size()));
            report_(tr("Bar code identified as %1").arg(cycle_.barcode));
        }
        exchange(std::string("\x1B.d3\x02") + std::string(kJobTag) + "1\x03", kNumberAnswer);
        break;
    case kJobDetermined: {
        if (stand_by_)
            break;
        const std::optional<int> chosen = number_in(exchange(kQueryChosenJob, kNumberAnswer));
        if (!chosen || *chosen < 0) {
            stand_by_ = true;
            break;
        }
        exchange("\x1B.d5;0;60;-70;0;0:", kNumberAnswer);
        exchange(kJobDone, kNumberAnswer);
        if (const std::optional<std::string> position = exchange(kQueryPosition, kPositionAnswer)) {
            static const QRegularExpression kPosition(R"(^\s*(-?\d+)\s*,\s*(-?\d+))");
            const QRegularExpressionMatch match =
                kPosition.match(QString::fromLatin1(position->data(), static_cast<int>(position->size())));
            if (match.hasMatch()) {
                cycle_.x = match.captured(1).toInt();
                cycle_.y = match.captured(2).toInt();
            }
        }
        exchange(kToolHome, 0);
        cycle_.job_determined = true;
        break;
    }
    default:
        break;
    }
}

DataLinkCycle CDataLinkServer::MainLoop()
{
    if (link_.is_usb()) {
        // Answers to questions of an earlier run must not be taken for the first state.
        link_.discard_input();
    }
    while (!stop_.raised()) {
        const std::optional<std::string> answer = exchange(kQueryState, kNumberAnswer);
        int state = kCommunicationError;
        bool skip = false;
        if (const std::optional<int> number = number_in(answer)) {
            state = *number;
            if (state < 0 && state != kCommunicationError) {
                report_(tr("DLS error: %1").arg(state));
                stand_by_ = true;
                skip = true;
            }
        }
        previous_ = state_;
        state_ = state;
        if (!skip && previous_ != state_)
            handle_transition(previous_, state_);
        report_(tr("Status: %1").arg(state_name(state_)));
        if (finished_ || stop_.raised())
            break;
        sleep(timing_.poll_interval);
        if (state_ == kCommunicationError) {
            report_(tr("Recovering after communication error. Reestablishing connection."));
            break;
        }
    }
    if (!cycle_.barcode.isEmpty())
        report_(tr("Terminating scanning procedure: Barcode %1, x %2, y %3")
                    .arg(cycle_.barcode)
                    .arg(cycle_.x)
                    .arg(cycle_.y));
    return cycle_;
}

} // namespace ov::queuedeck
