/*
 * Turns a byte array into a self-describing cipher text and back. Encrypt compresses, then
 * prepends the integrity value and a random byte, then chains the result with the key bytes and
 * puts version and flags in front; Decrypt undoes these steps in reverse. Decrypt goes by the
 * flags in the cipher text, not by the mode members, so both sides need to share just the key.
 * Both methods set the last error on each path out.
 */
#include "shell/records/text_cipher.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtDebug>
#include <QtEndian>

namespace ov::app {
namespace {

constexpr char kVersion = 3;
constexpr int kHeaderSize = 2;
constexpr int kChecksumSize = 2;
constexpr int kHashSize = 20;
/// The 32-bit length that opens a compressed payload.
constexpr int kCompressedLengthSize = 4;

enum Flag : std::uint8_t { FlagCompressed = 1, FlagChecksum = 2, FlagHash = 4 };

QByteArray checksum_of(const QByteArray& payload)
{
    QByteArray value(kChecksumSize, '\0');
    // Stored high byte first, so the cipher text is the same whatever the machine's byte order.
    qToBigEndian(qChecksum(payload.constData(), static_cast<uint>(payload.size()), Qt::ChecksumIso3309), value.data());
    return value;
}

QByteArray hash_of(const QByteArray& payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
}

} // namespace

CTextCipher::CTextCipher(std::uint64_t key)
{
    setKey(key);
}

void CTextCipher::setKey(std::uint64_t key)
{
    key_ = key;
    SplitKey();
}

void CTextCipher::SplitKey()
{
    // Lowest byte first: the key 0x0102030405060708 gives key_bytes_[0] = 0x08 and key_bytes_[7] =
    // 0x01.
    for (int j = 0; j < 8; ++j)
        key_bytes_[j] = static_cast<std::uint8_t>(key_ >> (8 * j));
}

QByteArray CTextCipher::Encrypt(const QByteArray& plain)
{
    if (key_ == 0) {
        qWarning("No key set.");
        last_error_ = ErrorNoKey;
        return {};
    }
    QByteArray payload = plain;
    std::uint8_t flags = 0;
    if (compressionMode == CompressionAlways || compressionMode == CompressionAuto) {
        QByteArray compressed = qCompress(payload, 9);
        // Automatic mode keeps the compressed form only when it is strictly smaller; short input
        // often grows, as qCompress adds a length and a zlib frame.
        if (compressionMode == CompressionAlways || compressed.size() < payload.size()) {
            payload = std::move(compressed);
            flags |= FlagCompressed;
        }
    }
    QByteArray integrity;
    if (protectionMode == ProtectionChecksum) {
        flags |= FlagChecksum;
        // Taken after compression, so that Decrypt can check the bytes before it uncompresses
        // them.
        integrity = checksum_of(payload);
    } else if (protectionMode == ProtectionHash) {
        flags |= FlagHash;
        integrity = hash_of(payload);
    }

    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    // Through the chaining below, this random byte alters the bytes after it, so equal plain texts
    // seldom give equal cipher texts.
    body += static_cast<char>(QRandomGenerator::global()->generate() & 0xFF);
    body += integrity;
    body += payload;
    // Each byte is chained to the enciphered byte before it.
    std::uint8_t previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // With key bytes 0x08 and 0x07, the bytes 0x41 0x42 become 0x49 and 0x42 ^ 0x07 ^ 0x49 =
        // 0x0C.
        previous = static_cast<std::uint8_t>(body[i]) ^ key_bytes_[i % 8] ^ previous;
        body[i] = static_cast<char>(previous);
    }

    QByteArray cipher;
    cipher.reserve(kHeaderSize + body.size());
    cipher += kVersion;
    cipher += static_cast<char>(flags);
    cipher += body;
    last_error_ = ErrorNone;
    return cipher;
}

QByteArray CTextCipher::Decrypt(const QByteArray& cipher)
{
    if (key_ == 0) {
        qWarning("No key set.");
        last_error_ = ErrorNoKey;
        return {};
    }
    // Three bytes is the least there can be: version, flags and the random byte of an empty,
    // unprotected payload.
    if (cipher.size() < kHeaderSize + 1 || cipher[0] != kVersion) {
        qWarning("Invalid version or not a cyphertext.");
        last_error_ = ErrorUnknownVersion;
        return {};
    }
    const auto flags = static_cast<std::uint8_t>(cipher[1]);
    QByteArray body = cipher.mid(kHeaderSize);
    std::uint8_t previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // Kept before the byte is overwritten, since the next one is chained to the enciphered
        // value.
        const auto enciphered = static_cast<std::uint8_t>(body[i]);
        body[i] = static_cast<char>(enciphered ^ previous ^ key_bytes_[i % 8]);
        previous = enciphered;
    }
    QByteArray payload = body.mid(1);

    bool intact = true;
    if (flags & FlagChecksum) {
        intact =
            payload.size() >= kChecksumSize && payload.left(kChecksumSize) == checksum_of(payload.mid(kChecksumSize));
        payload.remove(0, kChecksumSize);
    } else if (flags & FlagHash) {
        intact = payload.size() >= kHashSize && payload.left(kHashSize) == hash_of(payload.mid(kHashSize));
        payload.remove(0, kHashSize);
    }
    if (intact && (flags & FlagCompressed)) {
        // An empty result is right only for a payload that says it holds nothing.
        const bool says_empty =
            payload.size() >= kCompressedLengthSize && qFromBigEndian<quint32>(payload.constData()) == 0;
        payload = qUncompress(payload);
        intact = !payload.isEmpty() || says_empty;
    }
    if (!intact) {
        last_error_ = ErrorIntegrityFailed;
        return {};
    }
    // The payload may rightly be empty here; the error code tells that from a failure.
    last_error_ = ErrorNone;
    return payload;
}

} // namespace ov::app
