#include "formats/byte_io.h"

namespace ov {

void ByteReader::require(bool fits)
{
    if (!fits)
        throw StreamError("the data ends early");
}

void ByteReader::seek(std::uint64_t position)
{
    require(position <= size());
    position_ = position;
}

ByteView ByteReader::bytes(std::uint64_t count)
{
    require(count <= remaining());
    position_ += count;
    return bytes_.subspan(position_ - count, count);
}

std::string ByteReader::text(std::size_t width)
{
    const std::string_view field = text_of(bytes(width));
    return std::string(field.substr(0, field.find('\0')));
}

ByteReader ByteReader::slice(std::uint64_t offset, std::uint64_t length) const
{
    require(offset <= size() && length <= size() - offset);
    return {bytes_.subspan(offset, length), order_};
}

ByteWriter& ByteWriter::bytes(ByteView bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::zeros(std::size_t count)
{
    bytes_.resize(bytes_.size() + count);
    return *this;
}

ByteWriter& ByteWriter::text(std::string_view text, std::size_t width)
{
    text = text.substr(0, std::max<std::size_t>(width, 1) - 1);
    return bytes(text).zeros(width - text.size());
}

void ByteWriter::patch_u32(std::size_t offset, std::uint32_t value)
{
    value = in_order(value, order_);
    std::memcpy(&bytes_.at(offset + 3) - 3, &value, sizeof value);
}

} // namespace ov
