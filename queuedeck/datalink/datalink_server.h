// Answers a cutter's DataLink barcode questions for one scanning cycle: it polls the cutter's state, names the host's
// job when the cutter asks for the job list, and notes the barcode of the sheet whose job the cutter determined.
#pragma once

#include "cutter_link/cutter_link.h"
#include "queuedeck/datalink/datalink_states.h"
#include "queuedeck/datalink/datalink_timing.h"

#include <QObject>
#include <QString>

namespace ov::queuedeck {

/// What one cycle found out.
struct DataLinkCycle {
    /// Up to 9 characters; empty when no sheet was scanned.
    QString barcode;
    /// The cutter chose the host's job for the sheet, so the sheet is to be cut.
    bool job_determined = false;
    int x = -1;
    int y = -1;
};

class CDataLinkServer : public QObject {
    Q_OBJECT

public:
    /// `stop` breaks off every wait and ends the cycle; it belongs to the thread that runs the cycles.
    CDataLinkServer(cutter::CutterLink link, Interrupter& stop, DataLinkTiming timing = {}, QObject* parent = nullptr);

    /// Runs until the sheet is done, the cutter cannot be reached, or `stop` is raised.
    DataLinkCycle MainLoop();
    /// May be called from any thread.
    void Cancel();

signals:
    void reportStatus(const QString& status);

private:
    /// The answer, up to `answer_size` bytes or its end mark; empty when none is wanted. Nothing when every try
    /// within the exchange's time failed.
    std::optional<std::string> exchange(std::string_view command, std::size_t answer_size);
    std::optional<std::string> try_exchange(std::string_view command, std::size_t answer_size, Duration limit);
    void handle_transition(int previous, int state);
    void determine_job();
    void pause(Duration time) const;

    cutter::CutterLink link_;
    Interrupter& stop_;
    DataLinkTiming timing_;
    int state_ = kCommunicationError;
    int previous_state_ = kCommunicationError;
    /// The cutter's questions are not answered until it scans a sheet.
    bool stand_by_ = true;
    bool sheet_done_ = false;
    DataLinkCycle cycle_;
};

} // namespace ov::queuedeck
