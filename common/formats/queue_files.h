// The three files that make a printer's queue: the jobs in order, the next job number and the status.
//
// Use them only while holding the printer's queue lock (spool_names.h). Failures throw std::system_error.
#pragma once

#include "formats/byte_io.h"
#include "formats/spool_folder.h"

namespace ov {

/// The numbers of the queued jobs, in printing order. A missing file is an empty queue; damaged lines are skipped.
std::vector<int> get_que(const QueueFolder& queue);
/// The new order is on the disk when this returns.
void put_que(const QueueFolder& queue, const std::vector<int>& jobs);

/// Adds a job at the end. Gives the file, for `sync_file` once the lock is released: others need not wait for the disk.
[[nodiscard]] Fd append_to_que(const QueueFolder& queue, int job);

/// The content of a new queue's "seqfile".
inline constexpr std::string_view kInitialSeqfile = "1\n";
/// Takes the next job number for good. Numbers that a job still has are passed over.
int get_seq(const QueueFolder& queue);

struct PrinterStatusRecord {
    static constexpr std::size_t kHeaderSize = 36;
    /// Values of `state`. Processing carries the number of the part in bits 8 to 15.
    static constexpr std::uint32_t kIdle = 0, kPrinting = 1, kProcessing = 2;
    static constexpr std::uint32_t processing(std::uint32_t part) { return kProcessing + (part << 8); }

    std::uint32_t sched_pid = 0;
    bool enabled = false;
    std::int32_t enabled_since = 0; ///< the last enable or disable, in seconds since 1970
    std::uint32_t state = kIdle;
    std::int32_t job_number = 0; ///< being printed, or printed last
    std::int32_t percent = 0;
    std::int32_t state_since = 0;
    std::optional<std::string> reason; ///< why the queue is disabled

    std::uint32_t part() const { return (state >> 8) & 0xFF; }
    bool is_printing(int job) const { return state != kIdle && job_number == job; }
    bool operator==(const PrinterStatusRecord&) const = default;
};

/// The reason of a disable that gave none.
inline constexpr std::string_view kUnknownReason = "Unknown reason";

/// Little-endian in "pstatus", big-endian on the wire.
Bytes encode_status(const PrinterStatusRecord& status, std::endian order);
/// Throws StreamError when the header or the reason is cut short.
PrinterStatusRecord decode_status(ByteView bytes, std::endian order);

/// A missing file reads as disabled and idle; one that is cut short throws StreamError.
PrinterStatusRecord get_que_status(const QueueFolder& queue);
/// A new queue starts with `{.enabled = true}`.
void put_que_status(const QueueFolder& queue, const PrinterStatusRecord& status);

} // namespace ov
