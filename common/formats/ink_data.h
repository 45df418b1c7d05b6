// The private profile tag `qmdt`: numbered items with the ink curves, limits and grids that a gateway applies on top
// of the ICC transform. This works on the bytes of the tag; the colour library gets them out of a profile.
#pragma once

#include "formats/byte_io.h"

#include <stdexcept>

namespace ov {

constexpr std::uint32_t kQmdtSignature = 0x716D6474;

class QmdtError : public std::runtime_error {
public:
    enum Code {
        kMalformed = 604, ///< also a missing tag, and an item with too few values
        kProfileNotLoaded = 611,
        kNoSuchItem = 619,
    };

    explicit QmdtError(Code code);
    Code code() const { return code_; }

private:
    Code code_;
};

/// The items that have a reader of their own.
enum QmdtItem : std::uint16_t { kQmdtFixed16s = 17, kQmdtUint32s = 18, kQmdtGrid = 44, kQmdtU16s45 = 45 };

struct QmdtGrid {
    /// Along each of the three axes.
    int points = 0;
    int channels = 0;
    std::vector<std::uint16_t> values;
};

/// Nothing in the tag is trusted: every function throws QmdtError for what is missing or reaches outside it.
class QmdtTable {
public:
    static constexpr std::size_t kCurveLength = 256;
    using Curve = std::array<std::uint16_t, kCurveLength>;

    /// `tag` starts with its type signature.
    explicit QmdtTable(ByteView tag);

    bool contains(std::uint16_t item) const;

    /// All the values of an item; of several items with one number, the first counts.
    std::vector<std::uint16_t> get_qmdt_u16s(std::uint16_t item) const;
    std::vector<std::uint32_t> get_qmdt_u32s(std::uint16_t item) const;
    /// An item of exactly 256 values.
    Curve get_qmdt_curve(std::uint16_t item) const;

    /// The first `count` values of item 17, which are signed 16.16 numbers.
    std::vector<float> get_qmdt_fixed16s(std::size_t count) const;
    /// The first `count` values of item 18.
    std::vector<std::uint32_t> get_qmdt_uint32s(std::size_t count) const;
    /// Item 44. It holds at least one channel.
    QmdtGrid get_qmdt_grid() const;

private:
    struct Entry {
        std::uint16_t item;
        std::uint32_t count;
        std::uint32_t offset;
    };

    const Entry* find_qmdt_item(std::uint16_t item) const;
    template <class T>
    std::vector<T> values_of(std::uint16_t item) const;

    Bytes tag_;
    std::vector<Entry> directory_;
};

/// Makes a tag, item by item.
class QmdtWriter {
public:
    QmdtWriter& u16s(std::uint16_t item, std::span<const std::uint16_t> values);
    QmdtWriter& u32s(std::uint16_t item, std::span<const std::uint32_t> values);
    QmdtWriter& fixed16s(std::span<const float> values);
    QmdtWriter& grid(int points, std::span<const std::uint16_t> values);

    Bytes tag() const;

private:
    template <class T>
    QmdtWriter& add(std::uint16_t item, std::span<const T> values);

    ByteWriter values_{std::endian::big};
    ByteWriter entries_{std::endian::big};
};

} // namespace ov
