/*
 * Turns a contour set into bytes and back, and keeps such bytes in files. Writing and reading a
 * document deal with text and cipher, while the data stream functions frame whatever bytes they
 * are given with a length. Storing a document takes both steps, loading takes them in reverse, and
 * the key must be the same on either side.
 */
#include "contours/records/contour_files.h"

#include "contours/core/contour_document.h"
#include "platform/settings.h"
#include "shell/records/text_cipher.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <charconv>

namespace ov::app {
namespace {

constexpr const char* kSection = "Contours";
constexpr const char* kKeySetting = "DocumentKey";

std::optional<std::uint64_t> parse_key(std::string_view text)
{
    // "0x1F" loses its prefix and is read in base 16 as 31; "31" stays decimal.
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint64_t key = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key, base);
    // The whole text must be one number that fits 64 bits: trailing characters, a sign, a bare
    // "0x" or an overflow give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return key;
}

} // namespace

std::uint64_t ContourDocumentKey()
{
    try {
        if (const auto text = machine_settings().get(kSection, kKeySetting))
            if (const auto key = parse_key(*text))
                return *key;
    } catch (const std::exception& error) {
        qWarning("The contour key setting cannot be read: %s", error.what());
    }
    // An absent, malformed or unreadable setting ends here.
    return kDefaultContourDocumentKey;
}

QByteArray WriteContourDocument(const CContourSet& set, bool encipher, std::uint64_t key)
{
    const std::string text = PrintContourDocument(set);
    QByteArray bytes(text.data(), static_cast<int>(text.size()));
    if (!encipher)
        return bytes;
    CTextCipher cipher(key);
    cipher.compressionMode = CTextCipher::CompressionAlways;
    cipher.protectionMode = CTextCipher::ProtectionHash;
    return cipher.Encrypt(bytes);
}

bool ReadContourDocument(CContourSet& set, const QByteArray& bytes, bool decipher, std::uint64_t key)
{
    QByteArray text = bytes;
    if (decipher) {
        CTextCipher cipher(key);
        text = cipher.Decrypt(bytes);
    }
    return ParseContourDocument(set, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

bool SaveDataStreamBytes(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << bytes;
    // Without the commit QSaveFile drops what was written, so a stream error leaves the target
    // untouched.
    return out.status() == QDataStream::Ok && file.commit();
}

QByteArray LoadDataStreamBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ByteArrayFromDataStream(file);
}

QByteArray ByteArrayFromDataStream(QIODevice& device)
{
    QDataStream in(&device);
    QByteArray bytes;
    in >> bytes;
    // Bytes after a whole array stay unread. A stored empty array looks the same to the caller as
    // a failure.
    return in.status() == QDataStream::Ok ? bytes : QByteArray();
}

} // namespace ov::app
