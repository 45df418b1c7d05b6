// What the programs know of each printer family, keyed by the type code that a gateway's query reply reports: the
// model text, the groups of families that behave alike, and the printer's names for the ten media classes that colour
// profiles are made for.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ov {

/// The family within a query reply's type word.
constexpr int printer_type_code(std::uint32_t type_word)
{
    return static_cast<int>(type_word >> 8 & 0xFF);
}

/// Groups of families. A family may belong to several.
enum PrinterTypeSet : std::uint32_t {
    kNamesItsMedia = 1 << 0, ///< the description names the media, which are shown as they stand
    kEpsonDescribed = 1 << 1,
    kCanon = 1 << 2,
    kEpsonDesktop = 1 << 3,
    kX800Family = 1 << 4,
    kX900Family = 1 << 5,
    kX890 = 1 << 6,
    kP10000 = 1 << 7,
};

/// The generic media classes that profiles name, in their order.
inline constexpr std::array<std::string_view, 10> kMediaClasses = {
    "Thin Matte", "LMedium Matte", "Medium Matte", "HMedium Matte", "Thick Matte",
    "Canvas",     "Thin Photo",    "Medium Photo", "Thick Photo",   "Thick FB paper"};

using MediaClassNames = std::array<std::string_view, kMediaClasses.size()>;

struct PrinterType {
    int code;
    /// Empty for a family without one; `PrinterModelName` then says "NoName".
    std::string_view model_text;
    std::uint32_t sets;
    /// The printer's name for each media class; null for a family that names its own media or has no list.
    const MediaClassNames* media_names;
    /// The media that the relay queue offers; empty for a family whose relay media come from its description.
    std::span<const std::string_view> relay_media;
    /// The papers offered for a profile made for the family; empty for a family without a list.
    std::span<const std::string_view> profile_media;
};

std::span<const PrinterType> PrinterTypeTable();
/// Null for a code that is not in the table.
const PrinterType* FindPrinterType(int code);

std::string_view PrinterModelName(int code);
bool IsInPrinterTypeSet(int code, PrinterTypeSet set);

inline bool PrinterNamesItsMedia(int code)
{
    return IsInPrinterTypeSet(code, kNamesItsMedia);
}
inline bool IsEpsonDescribedType(int code)
{
    return IsInPrinterTypeSet(code, kEpsonDescribed);
}
inline bool IsCanonType(int code)
{
    return IsInPrinterTypeSet(code, kCanon);
}
inline bool IsEpsonDesktopType(int code)
{
    return IsInPrinterTypeSet(code, kEpsonDesktop);
}
inline bool IsX800FamilyType(int code)
{
    return IsInPrinterTypeSet(code, kX800Family);
}
inline bool IsX900FamilyType(int code)
{
    return IsInPrinterTypeSet(code, kX900Family);
}
inline bool IsX890Type(int code)
{
    return IsInPrinterTypeSet(code, kX890);
}
inline bool IsP10000Type(int code)
{
    return IsInPrinterTypeSet(code, kP10000);
}

/// The 7600 and the 9600 count as one family.
bool IsSamePrinterType(int current_code, int code);

/// The printer's name for a media class; "Not Defined" for a name that is no class or a family without names.
/// Families that name their own media get the name back as it stands.
std::string_view MediaDisplayName(int code, std::string_view name);

/// Another quality name counts as related to `quality` when their common prefix is longer than this.
int QualityPrefixLength(int code, std::string_view quality);

} // namespace ov
