// The binary records of the print-server protocol. Writers cut a text that is too long for its field; readers throw
// StreamError for a record that is cut short, and for a name without its NUL.
#pragma once

#include "formats/byte_io.h"

namespace ov::spool {

inline constexpr std::size_t kPrinterFieldSize = 64;

struct QueueRequestRecord {
    static constexpr std::size_t kSize = 336;

    std::string printer;
    /// A new job's name, or an existing job's "r-N".
    std::string job;
    std::uint32_t host_id = 0;
    /// In a save-text request, the index of the text.
    std::uint32_t user_id = 0;
    std::int32_t selector = 0;

    void write(ByteWriter& out) const;
    static QueueRequestRecord read(ByteReader& in);
};

/// A resubmit request carries its position little-endian. This turns a position into the selector, and back.
std::int32_t swap_resubmit_position(std::int32_t value);

struct SaveCutRecord {
    static constexpr std::size_t kSize = 576;
    static constexpr std::size_t kTargetFieldSize = 256;

    std::string printer;
    std::string job;
    /// The root folder of a removable volume.
    std::string target;

    void write(ByteWriter& out) const;
    static SaveCutRecord read(ByteReader& in);
};

/// On the wire the names keep the line ends of the option file.
struct QueueListEntry {
    static constexpr std::size_t kSize = 404;

    std::string job_name;
    std::string request_file;
    std::string host;
    std::string user;
    std::uint32_t posted = 0; ///< seconds since 1970

    void write(ByteWriter& out) const;
    static QueueListEntry read(ByteReader& in);
};

/// A field of `width` bytes that must hold a NUL.
std::string read_name(ByteReader& in, std::size_t width);

/// Everything on the wire is big-endian unless said otherwise.
inline ByteWriter wire_writer()
{
    return ByteWriter(std::endian::big);
}

inline ByteReader wire_reader(ByteView bytes)
{
    return {bytes, std::endian::big};
}

} // namespace ov::spool
