#include "spool/protocol/records.h"

namespace ov::spool {
namespace {

constexpr std::size_t kJobFieldSize = 256;
constexpr std::size_t kRequestFileFieldSize = 10;
constexpr std::size_t kOwnerFieldSize = 64;

} // namespace

std::string read_name(ByteReader& in, std::size_t width)
{
    std::string name = in.text(width);
    if (name.size() == width)
        throw StreamError("a name has no end");
    return name;
}

void QueueRequestRecord::write(ByteWriter& out) const
{
    out.text(printer, kPrinterFieldSize).text(job, kJobFieldSize).u32(host_id).u32(user_id).zeros(4).i32(selector);
}

QueueRequestRecord QueueRequestRecord::read(ByteReader& in)
{
    QueueRequestRecord record{.printer = read_name(in, kPrinterFieldSize),
                              .job = read_name(in, kJobFieldSize),
                              .host_id = in.u32(),
                              .user_id = in.u32()};
    in.skip(4);
    record.selector = in.i32();
    return record;
}

std::int32_t swap_resubmit_position(std::int32_t value)
{
    return in_order(value, std::endian::big);
}

void SaveCutRecord::write(ByteWriter& out) const
{
    out.text(printer, kPrinterFieldSize).text(job, kJobFieldSize).text(target, kTargetFieldSize);
}

SaveCutRecord SaveCutRecord::read(ByteReader& in)
{
    return {.printer = read_name(in, kPrinterFieldSize),
            .job = read_name(in, kJobFieldSize),
            .target = read_name(in, kTargetFieldSize)};
}

void QueueListEntry::write(ByteWriter& out) const
{
    out.text(job_name, kJobFieldSize).text(request_file, kRequestFileFieldSize);
    out.text(host, kOwnerFieldSize).text(user, kOwnerFieldSize).zeros(2).u32(posted).zeros(4);
}

QueueListEntry QueueListEntry::read(ByteReader& in)
{
    QueueListEntry entry{.job_name = read_name(in, kJobFieldSize),
                         .request_file = read_name(in, kRequestFileFieldSize),
                         .host = read_name(in, kOwnerFieldSize),
                         .user = read_name(in, kOwnerFieldSize)};
    in.skip(2);
    entry.posted = in.u32();
    in.skip(4);
    return entry;
}

} // namespace ov::spool
