// The cutter's DataLink states, which of them may follow which, and the saved job that a sheet's barcode names.
#pragma once

#include <QString>
#include <optional>

namespace ov::queuedeck {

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

/// Translated, as the wizard shows it.
QString state_name(int state);
/// Whether the cutter may go from `previous` to `state`. Every state may follow a fresh start or "Listening".
bool is_allowed_transition(int previous, int state);

/// "D" or "d" followed by the job's number, as the print step draws it. Nothing for any other text.
std::optional<int> job_of_barcode(const QString& barcode);

} // namespace ov::queuedeck
