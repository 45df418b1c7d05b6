// Binary fields in a stated byte order: a reader that checks every access, and the writer that matches it.
#pragma once

#include "platform/stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace ov {

static_assert(std::endian::native == std::endian::little, "16-bit rows are handed on as they lie in memory");

/// Converts a number between the machine's byte order and `order`, either way.
template <class T>
T in_order(T value, std::endian order)
{
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    if (order != std::endian::native)
        std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<T>(bytes);
}

/// Reads bytes that come from outside. Any access past the end throws StreamError.
class ByteReader {
public:
    ByteReader(ByteView bytes, std::endian order) : bytes_(bytes), order_(order) {}

    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

    void seek(std::uint64_t position);
    void skip(std::uint64_t count) { bytes(count); }
    ByteView bytes(std::uint64_t count);
    /// A field of `width` bytes, up to its first NUL if it has one.
    std::string text(std::size_t width);
    /// A reader of its own for a stretch, counted from this reader's start.
    ByteReader slice(std::uint64_t offset, std::uint64_t length) const;

    template <class T>
    T read()
    {
        T value;
        std::memcpy(&value, bytes(sizeof value).data(), sizeof value);
        return in_order(value, order_);
    }
    std::uint8_t u8() { return read<std::uint8_t>(); }
    std::uint16_t u16() { return read<std::uint16_t>(); }
    std::uint32_t u32() { return read<std::uint32_t>(); }
    std::uint64_t u64() { return read<std::uint64_t>(); }
    std::int16_t i16() { return read<std::int16_t>(); }
    std::int32_t i32() { return read<std::int32_t>(); }
    float f32() { return read<float>(); }
    double f64() { return read<double>(); }

    /// Checks the size before it allocates.
    template <class T>
    std::vector<T> array(std::uint64_t count)
    {
        require(count <= remaining() / sizeof(T));
        std::vector<T> values(count);
        const ByteView source = bytes(count * sizeof(T));
        std::copy(source.begin(), source.end(), writable_bytes_of(values).begin());
        for (T& value : values)
            value = in_order(value, order_);
        return values;
    }

private:
    static void require(bool fits);

    ByteView bytes_;
    std::endian order_;
    std::size_t position_ = 0;
};

class ByteWriter {
public:
    explicit ByteWriter(std::endian order) : order_(order) {}

    std::size_t size() const { return bytes_.size(); }
    const Bytes& data() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

    ByteWriter& bytes(ByteView bytes);
    ByteWriter& bytes(std::string_view text) { return bytes(bytes_of(text)); }
    ByteWriter& zeros(std::size_t count);
    /// A field of `width` bytes, filled with NULs; a text that leaves no room for one is cut.
    ByteWriter& text(std::string_view text, std::size_t width);

    template <class T>
    ByteWriter& write(T value)
    {
        return bytes(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(in_order(value, order_)));
    }
    ByteWriter& u8(std::uint8_t value) { return write(value); }
    ByteWriter& u16(std::uint16_t value) { return write(value); }
    ByteWriter& u32(std::uint32_t value) { return write(value); }
    ByteWriter& u64(std::uint64_t value) { return write(value); }
    ByteWriter& i16(std::int16_t value) { return write(value); }
    ByteWriter& i32(std::int32_t value) { return write(value); }
    ByteWriter& f32(float value) { return write(value); }
    ByteWriter& f64(double value) { return write(value); }

    /// Fills in a size or offset that was written before it was known.
    void patch_u32(std::size_t offset, std::uint32_t value);

private:
    Bytes bytes_;
    std::endian order_;
};

} // namespace ov
