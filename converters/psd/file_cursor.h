// Big-endian fields of a stretch of a file that is too large to be held in memory.
#pragma once

#include "formats/byte_io.h"

namespace ov::converters {

/// Any access past the stretch's end throws StreamError. Copies move independently.
class FileCursor {
public:
    /// The whole file, which stays the caller's.
    explicit FileCursor(int fd);

    std::uint64_t remaining() const { return end_ - position_; }

    void skip(std::uint64_t count) { take(count); }
    /// The next `count` bytes as a stretch of their own.
    FileCursor take(std::uint64_t count);
    /// A stretch that its 32-bit length precedes.
    FileCursor take_section() { return take(u32()); }
    void read(ByteSpan out);
    Bytes bytes(std::uint64_t count);
    Bytes rest() const { return FileCursor(*this).bytes(remaining()); }

    std::uint8_t u8() { return number<std::uint8_t>(); }
    std::uint16_t u16() { return number<std::uint16_t>(); }
    std::uint32_t u32() { return number<std::uint32_t>(); }
    std::int16_t i16() { return number<std::int16_t>(); }
    std::int32_t i32() { return number<std::int32_t>(); }

private:
    template <class T>
    T number()
    {
        std::array<std::uint8_t, sizeof(T)> field;
        read(field);
        return ByteReader(field, std::endian::big).read<T>();
    }

    int fd_;
    std::uint64_t position_ = 0;
    std::uint64_t end_;
};

} // namespace ov::converters
