// Small helpers on file names and 8-bit texts. An 8-bit text is UTF-8, so a cut never splits a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ov::app {

/// The kinds of picture file by suffix. The first six are the converters in the order of the configuration's filter
/// lines.
enum FileKind : int {
    kFileTiff = 1,
    kFileSvg = 2,
    kFilePdf = 3,
    kFileJpeg = 4,
    kFilePsd = 5,
    kFilePng = 6,
    kFileContour = 7,
    kFileOther = 255,
};

/// By the text after the last dot of the file name, ignoring case.
FileKind FileKindFromSuffix(std::string_view path);

/// The last component of a path.
std::string_view FileNameOfPath(std::string_view path);

/// Returned by the prefix comparisons for equal texts.
inline constexpr int kTextsEqual = 65535;

/// The number of leading bytes that agree, or kTextsEqual.
int CommonPrefixLength(std::string_view a, std::string_view b);
/// The same, comparing bytes lower-cased; only texts equal byte for byte give kTextsEqual.
int CommonPrefixLengthNoCase(std::string_view a, std::string_view b);

/// As much of `text` as fits a buffer of `buffer_size` bytes with its terminating zero, cut before the first
/// character that does not fit whole.
std::string CopyToLocal8Bit(std::string_view text, std::size_t buffer_size);

} // namespace ov::app
