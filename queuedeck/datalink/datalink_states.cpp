/*
 * Keeps the cutter's states in one table with their names and permitted predecessors, and reads a
 * job number out of a barcode. Both state_name and is_allowed_transition find their row through
 * row_of, so a new state needs only its enumerator and a table row. The barcode function does not
 * use the table.
 */
#include "queuedeck/datalink/datalink_states.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace ov::queuedeck {
namespace {

struct StateRow {
    int state;
    const char* name;
    /// Besides a fresh start and "Listening".
    std::initializer_list<int> allowed_after;
};

// The names are marked for the translation context that state_name looks them up in, so the two
// must stay the same. An empty list admits a state only after a communication error or listening.
const std::array<StateRow, 12> kStates = {{
    {kCommunicationError, QT_TRANSLATE_NOOP("CDataLinkServer", "Communication error"), {}},
    {kTooManyConnections, QT_TRANSLATE_NOOP("CDataLinkServer", "Too many connections"), {}},
    {kEndOfReception, QT_TRANSLATE_NOOP("CDataLinkServer", "End of reception"), {}},
    {kInterfaceMismatch, QT_TRANSLATE_NOOP("CDataLinkServer", "Interface mismatch"), {}},
    {kListening, QT_TRANSLATE_NOOP("CDataLinkServer", "Listening"), {1, 2, 3, 5, 6, 7}},
    {kScanningBarcode, QT_TRANSLATE_NOOP("CDataLinkServer", "Scanning Barcode"), {5, 6}},
    {kRequestingJobsList, QT_TRANSLATE_NOOP("CDataLinkServer", "Requesting Jobs List"), {1}},
    {kSelectingJob, QT_TRANSLATE_NOOP("CDataLinkServer", "Selecting Job"), {2}},
    {kJobDetermined, QT_TRANSLATE_NOOP("CDataLinkServer", "Job Determined"), {2, 3, 4}},
    {kCutting, QT_TRANSLATE_NOOP("CDataLinkServer", "Cutting"), {4, 6}},
    {kUserOperating, QT_TRANSLATE_NOOP("CDataLinkServer", "User Operating"), {1, 5}},
    {kStateError, QT_TRANSLATE_NOOP("CDataLinkServer", "Error"), {1, 2, 3, 4, 5, 6}},
}};

// The pointer leads into the constant table and stays valid; it is null for a number without a
// row.
const StateRow* row_of(int state)
{
    const auto row = std::find_if(kStates.begin(), kStates.end(), [&](const StateRow& r) { return r.state == state; });
    return row == kStates.end() ? nullptr : &*row;
}

} // namespace

QString state_name(int state)
{
    const StateRow* row = row_of(state);
    return QCoreApplication::translate("CDataLinkServer", row ? row->name : "Unknown");
}

// Scanning (1) may follow cutting (5) but not job determined (4), which its list lacks. An
// unlisted 9 passes after 0 and fails after 5.
bool is_allowed_transition(int previous, int state)
{
    if (previous == kCommunicationError || previous == kListening)
        return true;
    // A state that the cutter does not document only counts after a fresh start.
    const StateRow* row = row_of(state);
    return row && std::find(row->allowed_after.begin(), row->allowed_after.end(), previous) != row->allowed_after.end();
}

std::optional<int> job_of_barcode(const QString& barcode)
{
    // Nine digits at most, so that every number fits.
    static const QRegularExpression kJobCode("^[Dd]([0-9]{1,9})$");
    // "D0042" gives 42, while "D" alone or a D with ten digits gives nothing.
    const QRegularExpressionMatch match = kJobCode.match(barcode.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

} // namespace ov::queuedeck
