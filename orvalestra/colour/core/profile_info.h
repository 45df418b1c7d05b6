// The record of one ICC profile file that the layout program knows: its kind, the name shown for it, where it lies and
// what the maker's private printer data in it say. Also the readers of a profile's description that the catalogue uses
// for profiles held in memory.
#pragma once

#include "platform/bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ov::app {

/// Bits of `CProfileInfo::kind`. The ink-class bits are shared with the entries of the profile index files.
enum ProfileKindBits : std::uint32_t {
    kProfileRgbSource = 0x1,
    kProfileCmyk = 0x2,
    kProfileGray = 0x4,
    kProfilePrinterOrRgbDisplay = 0x8,
    kInkClassPhoto = 0x10,
    kInkClassMatte = 0x20,
    kInkClassHybrid = 0x40,
    kInkClassFourth = 0x80,
    kPrintsColour = 0x100,
    kPrintsGray = 0x200,
};

/// `privateValues` of the maker's printer data, by position.
enum PrivateValue : std::size_t {
    kPrivateInkSet = 0,
    kPrivateSecondIndex = 1,
    kPrivatePrinterType = 3,
};

class CProfileInfo {
public:
    static constexpr std::uint32_t kUnknownSignature = 0xFFFFFFFF;

    /// Reads the header, the tag table, the description and the private data of the profile file at `file`, never its
    /// colour tables. The caller sets `path`, `fileName` and `description` first: a profile without a description tag
    /// keeps the one given. On failure `valid` is untouched and the record may be partly filled.
    bool ReadFromFile(const std::string& file);

    void SetPath(std::string new_path) { path = std::move(new_path); }
    /// '/' already is the native separator; kept for the catalogue's callers.
    void MakeNativePath() {}
    /// The file name of `path`, when that file exists.
    std::optional<std::string> CopyFileName() const;
    /// The printer types that report their own media names.
    bool MatchesModelSet() const;

    bool valid = false;
    std::uint32_t kind = 0;
    std::string fileName;
    /// UTF-8.
    std::string description;
    /// ICC header signatures, in the machine's byte order.
    std::uint32_t deviceClass = kUnknownSignature;
    std::uint32_t colorSpace = kUnknownSignature;
    bool hasPrivateData = false;
    std::array<std::uint32_t, 5> privateValues{};
    /// The file carries the gray-conversion tag 'qmgd'.
    bool hasGrayData = false;
    bool addedThisSession = false;
    std::string path;
};

/// The kind bits that a header's device class and colour space give.
std::uint32_t ProfileKindOf(std::uint32_t device_class, std::uint32_t color_space);
/// The ink-class bits that a printer type code and ink set add; 0 for a pair not listed.
std::uint32_t InkClassBits(std::uint32_t printer_type, std::uint32_t ink_set);

/// The strings of a multiLocalizedUnicodeType tag, in record order, as UTF-8. Characters above U+00FF become '?'.
/// `tag` is the tag's bytes as in the file. Empty for a tag that is malformed or has a record reaching outside it.
std::vector<std::string> DecodeMlucStrings(ByteView tag);

/// The description of a profile held in memory, or `fallback` when it has none that can be read.
std::string EmbeddedProfileName(ByteView profile, std::string_view fallback);
/// The same for bytes that must first pass as a profile header; "N/A" when there is no description.
std::string GetEmbeddedProfileDescription(ByteView profile);
/// True when the profile file carries the tag 'qmgd'.
bool ProfileFileHasGrayData(const std::string& file);

} // namespace ov::app
