// Answers a cutter's DataLink barcode questions: it polls the cutter's state, tells it the host's job list when it
// asks, and notes the barcode of the sheet whose job the cutter determined. One server runs one scanning cycle.
#pragma once

#include "cutter_link/cutter_link.h"

#include <QString>
#include <functional>

namespace ov::queuedeck {

/// The DataLink states that the cutter reports.
enum DataLinkState : int {
    kCommunicationError = -999,
    kTooManyConnections = -3,
    kEndOfReception = -2,
    kInterfaceMismatch = -1,
    kListening = 0,
    kScanningBarcode = 1,
    kRequestingJobsList = 2,
    kSelectingJob = 3,
    kJobDetermined = 4,
    kCutting = 5,
    kUserOperating = 6,
    kStateError = 7,
};

QString state_name(int state);
/// Whether the cutter may go from `previous` to `state`.
bool is_allowed_transition(int previous, int state);

/// The job that a sheet's barcode names: "D" or "d" and its number. Nothing for any other text.
std::optional<int> job_of_barcode(const QString& barcode);

struct DataLinkTiming {
    Duration poll_interval = std::chrono::milliseconds(1000);
    /// For one command exchange with all its tries, and for each wait of the link.
    Duration exchange_budget = std::chrono::milliseconds(5000);
    Duration pause_between_tries = std::chrono::milliseconds(100);
};

/// What a cycle found out.
struct DataLinkCycle {
    /// Up to 9 characters; empty when no sheet was scanned.
    QString barcode;
    /// The cutter chose the host's job for that sheet.
    bool job_determined = false;
    int x = -1;
    int y = -1;
};

class CDataLinkServer {
public:
    /// `stop` breaks off every wait; the server owns its link.
    CDataLinkServer(cutter::CutterLink link, const Interrupter& stop, std::function<void(const QString&)> report,
                    DataLinkTiming timing = {});

    /// Runs until the sheet is done, the cutter cannot be reached, or `stop` is raised.
    DataLinkCycle MainLoop();

private:
    std::optional<std::string> exchange(std::string_view command, std::size_t answer_size);
    void handle_transition(int previous, int state);
    void sleep(Duration time) const;

    cutter::CutterLink link_;
    const Interrupter& stop_;
    std::function<void(const QString&)> report_;
    DataLinkTiming timing_;
    int state_ = kCommunicationError;
    int previous_ = kCommunicationError;
    bool stand_by_ = true;
    bool finished_ = false;
    DataLinkCycle cycle_;
};

} // namespace ov::queuedeck
