#include "formats/queue_files.h"

#include "formats/text.h"
#include "platform/files.h"

#include <climits>

namespace fs = std::filesystem;

namespace ov {
namespace {

/// Writes over a small file where it lies. That takes no new room on the disk, and being a single write it is not
/// torn when the process is killed.
Fd overwrite(const fs::path& path, ByteView content)
{
    Fd file = open_file(path, Open::Update);
    write_at(file.get(), 0, content);
    if (size_of_file(file.get()) > content.size())
        fs::resize_file(path, content.size());
    return file;
}

bool is_taken(const QueueFolder& queue, int job)
{
    return fs::exists(queue.option_file(JobPlace::Queued, job)) || fs::exists(queue.option_file(JobPlace::Saved, job));
}

} // namespace

std::vector<int> get_que(const QueueFolder& queue)
{
    std::vector<int> jobs;
    if (!fs::exists(queue.que()))
        return jobs;
    const std::string text = read_file(queue.que());
    for (const std::string_view line : split_lines(text))
        if (const std::optional<int> job = job_number_of(trim(line)))
            jobs.push_back(*job);
    return jobs;
}

void put_que(const QueueFolder& queue, const std::vector<int>& jobs)
{
    std::string text;
    for (const int job : jobs)
        text += request_file_name(job) + '\n';
    try {
        replace_file(queue.que(), text);
    } catch (const std::system_error& error) {
        // A printed job must leave the queue even on a full disk, or it would be printed again.
        if (error.code() != std::errc::no_space_on_device || text.size() > fs::file_size(queue.que()))
            throw;
        sync_file(overwrite(queue.que(), bytes_of(text)).get());
    }
}

Fd append_to_que(const QueueFolder& queue, int job)
{
    if (!fs::exists(queue.que()))
        put_que(queue, {});
    Fd file = open_file(queue.que(), Open::Update);
    const std::uint64_t size = size_of_file(file.get());
    std::uint8_t last = '\n';
    if (size > 0)
        read_at(file.get(), size - 1, {&last, 1});
    try {
        write_at(file.get(), size, bytes_of((last == '\n' ? "" : "\n") + request_file_name(job) + '\n'));
    } catch (const std::system_error&) {
        // Half a line would name another job.
        fs::resize_file(queue.que(), size);
        throw;
    }
    return file;
}

int get_seq(const QueueFolder& queue)
{
    const auto after = [](int job) { return job < INT_MAX ? job + 1 : 1; };
    const std::string text = fs::exists(queue.seqfile()) ? read_file(queue.seqfile()) : "";
    int job = leading_number<int>(text).value_or(1);
    if (job < 0)
        job = 1;
    // A file that was lost, damaged or not yet on the disk when the power failed counts among existing jobs.
    while (is_taken(queue, job))
        job = after(job);
    overwrite(queue.seqfile(), bytes_of(std::to_string(after(job)) + '\n'));
    return job;
}

Bytes encode_status(const PrinterStatusRecord& status, std::endian order)
{
    ByteWriter out(order);
    out.u32(status.sched_pid).u32(status.enabled).i32(status.enabled_since).u32(status.state);
    out.i32(status.job_number).i32(status.percent).i32(status.state_since);
    const std::size_t reason_length = status.reason ? status.reason->size() + 1 : 0;
    out.u32(static_cast<std::uint32_t>(reason_length)).u32(0);
    if (status.reason)
        out.text(*status.reason, reason_length);
    return out.take();
}

PrinterStatusRecord decode_status(ByteView bytes, std::endian order)
{
    ByteReader in(bytes, order);
    PrinterStatusRecord status{.sched_pid = in.u32(),
                               .enabled = in.u32() != 0,
                               .enabled_since = in.i32(),
                               .state = in.u32(),
                               .job_number = in.i32(),
                               .percent = in.i32(),
                               .state_since = in.i32()};
    const std::uint32_t reason_length = in.u32();
    in.seek(PrinterStatusRecord::kHeaderSize);
    if (reason_length > 0)
        status.reason = in.text(reason_length);
    return status;
}

PrinterStatusRecord get_que_status(const QueueFolder& queue)
{
    if (!fs::exists(queue.pstatus()))
        return {};
    return decode_status(bytes_of(read_file(queue.pstatus())), std::endian::little);
}

void put_que_status(const QueueFolder& queue, const PrinterStatusRecord& status)
{
    // Progress comes many times a job and is worth no wait for the disk.
    const Bytes content = encode_status(status, std::endian::little);
    if (fs::exists(queue.pstatus()))
        overwrite(queue.pstatus(), content);
    else
        replace_file(queue.pstatus(), text_of(content));
}

} // namespace ov
