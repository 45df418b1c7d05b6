// Bytes as printable text, for the binary blocks of a job description.
#pragma once

#include "platform/bytes.h"

#include <optional>
#include <string>

namespace ov {

/// Two upper-case digits for each byte, the low half first: 0x3A is "A3".
std::string encode_hex(ByteView bytes);
/// Nothing for an odd length or a character that is no digit.
std::optional<Bytes> decode_hex(std::string_view text);

/// The standard alphabet with "=" padding and no line breaks.
std::string encode_base64(ByteView bytes);
/// The padding may be left out. Nothing for a character outside the alphabet or an impossible length.
std::optional<Bytes> decode_base64(std::string_view text);

} // namespace ov
