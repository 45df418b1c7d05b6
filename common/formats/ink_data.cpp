#include "formats/ink_data.h"

#include <cmath>

namespace ov {

namespace {

constexpr std::string_view kDataType = "data";
constexpr std::uint32_t kBinaryDataFlag = 1;
constexpr std::size_t kDirectoryOffsetField = 24;
constexpr std::size_t kHeaderSize = 28;
constexpr std::size_t kEntrySize = 12;
constexpr float kFixedOne = 65536;

const char* message_for(QmdtError::Code code)
{
    switch (code) {
    case QmdtError::kProfileNotLoaded:
        return "the profile with the ink data cannot be loaded";
    case QmdtError::kNoSuchItem:
        return "the profile's ink data lack an item";
    default:
        return "the profile's ink data are missing or damaged";
    }
}

void require(bool sound)
{
    if (!sound)
        throw QmdtError(QmdtError::kMalformed);
}

template <class T>
std::vector<T> first(std::size_t count, std::vector<T> values)
{
    require(values.size() >= count);
    values.resize(count);
    return values;
}

} // namespace

QmdtError::QmdtError(Code code) : runtime_error(message_for(code)), code_(code) {}

QmdtTable::QmdtTable(ByteView tag) : tag_(tag.begin(), tag.end())
{
    try {
        ByteReader in(tag_, std::endian::big);
        require(in.text(kDataType.size()) == kDataType);
        in.seek(kDirectoryOffsetField);
        in.seek(in.u32());
        for (int left = in.u16(); left > 0; --left) {
            const std::uint16_t item = in.u16();
            in.skip(sizeof(std::uint16_t));
            directory_.push_back({.item = item, .count = in.u32(), .offset = in.u32()});
        }
    } catch (const StreamError&) {
        throw QmdtError(QmdtError::kMalformed);
    }
}

const QmdtTable::Entry* QmdtTable::find_qmdt_item(std::uint16_t item) const
{
    for (const Entry& entry : directory_)
        if (entry.item == item)
            return &entry;
    return nullptr;
}

bool QmdtTable::contains(std::uint16_t item) const
{
    return find_qmdt_item(item) != nullptr;
}

// Only the reader of an item knows how wide its values are, so its extent is checked here and not on loading.
template <class T>
std::vector<T> QmdtTable::values_of(std::uint16_t item) const
{
    const Entry* entry = find_qmdt_item(item);
    if (!entry)
        throw QmdtError(QmdtError::kNoSuchItem);
    require(entry->offset + std::uint64_t{entry->count} * sizeof(T) <= tag_.size());
    return ByteReader(ByteView(tag_).subspan(entry->offset), std::endian::big).array<T>(entry->count);
}

std::vector<std::uint16_t> QmdtTable::get_qmdt_u16s(std::uint16_t item) const
{
    return values_of<std::uint16_t>(item);
}

std::vector<std::uint32_t> QmdtTable::get_qmdt_u32s(std::uint16_t item) const
{
    return values_of<std::uint32_t>(item);
}

QmdtTable::Curve QmdtTable::get_qmdt_curve(std::uint16_t item) const
{
    const auto values = get_qmdt_u16s(item);
    require(values.size() == kCurveLength);
    Curve curve;
    std::copy(values.begin(), values.end(), curve.begin());
    return curve;
}

std::vector<float> QmdtTable::get_qmdt_fixed16s(std::size_t count) const
{
    std::vector<float> values;
    for (const std::int32_t fixed : first(count, values_of<std::int32_t>(kQmdtFixed16s)))
        values.push_back(static_cast<float>(fixed) / kFixedOne);
    return values;
}

std::vector<std::uint32_t> QmdtTable::get_qmdt_uint32s(std::size_t count) const
{
    return first(count, get_qmdt_u32s(kQmdtUint32s));
}

QmdtGrid QmdtTable::get_qmdt_grid() const
{
    auto values = get_qmdt_u16s(kQmdtGrid);
    require(!values.empty());
    const std::uint64_t points = values.front();
    values.erase(values.begin());
    const std::uint64_t nodes = points * points * points;
    require(nodes > 0 && nodes <= values.size());
    return {static_cast<int>(points), static_cast<int>(values.size() / nodes), std::move(values)};
}

template <class T>
QmdtWriter& QmdtWriter::add(std::uint16_t item, std::span<const T> values)
{
    entries_.u16(item).u16(0).u32(values.size()).u32(kHeaderSize + values_.size());
    for (const T value : values)
        values_.write(value);
    return *this;
}

QmdtWriter& QmdtWriter::u16s(std::uint16_t item, std::span<const std::uint16_t> values)
{
    return add(item, values);
}

QmdtWriter& QmdtWriter::u32s(std::uint16_t item, std::span<const std::uint32_t> values)
{
    return add(item, values);
}

QmdtWriter& QmdtWriter::fixed16s(std::span<const float> values)
{
    std::vector<std::int32_t> fixed;
    for (const float value : values)
        fixed.push_back(static_cast<std::int32_t>(std::lround(value * kFixedOne)));
    return add<std::int32_t>(kQmdtFixed16s, fixed);
}

QmdtWriter& QmdtWriter::grid(int points, std::span<const std::uint16_t> values)
{
    std::vector<std::uint16_t> item(values.size() + 1, static_cast<std::uint16_t>(points));
    std::copy(values.begin(), values.end(), item.begin() + 1);
    return u16s(kQmdtGrid, item);
}

Bytes QmdtWriter::tag() const
{
    ByteWriter out(std::endian::big);
    out.bytes(kDataType).u32(0).u32(kBinaryDataFlag);
    out.zeros(kDirectoryOffsetField - out.size()).u32(kHeaderSize + values_.size());
    out.bytes(values_.data());
    out.u16(entries_.size() / kEntrySize).bytes(entries_.data());
    return out.take();
}

} // namespace ov
