/*
 * Turns bytes into hexadecimal or base64 text and back. The base64 pair shifts bits through an
 * unsigned accumulator and takes out the oldest ones as soon as they make a digit or a byte. A
 * decoder that meets a bad character gives up the whole text, not just the rest.
 */
#include "formats/text_codecs.h"

#include <charconv>

namespace ov {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBase64Bits = 6;

} // namespace

std::string encode_hex(ByteView bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += kHexDigits[byte & 0x0F];
        text += kHexDigits[byte >> 4];
    }
    return text;
}

std::optional<Bytes> decode_hex(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // from_chars wants the high digit first, so the pair is swapped: "A3" is read as "3A". A
        // bad digit stops it before the end of the pair.
        const char high_first[] = {text[2 * i + 1], text[2 * i]};
        if (std::from_chars(std::begin(high_first), std::end(high_first), bytes[i], 16).ptr != std::end(high_first))
            return std::nullopt;
    }
    return bytes;
}

std::string encode_base64(ByteView bytes)
{
    std::string text;
    unsigned pending = 0;
    int pending_bits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = pending << 8 | byte;
        for (pending_bits += 8; pending_bits >= kBase64Bits; pending_bits -= kBase64Bits)
            text += kBase64Digits[pending >> (pending_bits - kBase64Bits) & 0x3F];
    }
    // The last 2 or 4 bits are filled up with zeros: the byte 0x4D gives "T", then "Q", padded to
    // "TQ==".
    if (pending_bits > 0)
        text += kBase64Digits[pending << (kBase64Bits - pending_bits) & 0x3F];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::optional<Bytes> decode_base64(std::string_view text)
{
    text = text.substr(0, text.find_last_not_of('=') + 1);
    // One digit over a multiple of four carries 6 bits, too few for a byte.
    if (text.size() % 4 == 1)
        return std::nullopt;
    Bytes bytes;
    unsigned pending = 0;
    int pending_bits = 0;
    for (const char digit : text) {
        const std::size_t value = kBase64Digits.find(digit);
        if (value == kBase64Digits.npos)
            return std::nullopt;
        pending = pending << kBase64Bits | static_cast<unsigned>(value);
        pending_bits += kBase64Bits;
        if (pending_bits >= 8) {
            pending_bits -= 8;
            // The cast drops the bits of bytes already taken out.
            bytes.push_back(static_cast<std::uint8_t>(pending >> pending_bits));
        }
    }
    return bytes;
}

} // namespace ov
