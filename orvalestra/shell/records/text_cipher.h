// A small symmetric cipher for byte arrays, with optional compression and an integrity check. Contour documents are
// enciphered with it.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace ov::app {

class CTextCipher {
public:
    enum CompressionMode : std::int32_t { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum ProtectionMode : std::int32_t { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error : std::int32_t {
        ErrorNone = 0,
        /// No key to work with.
        ErrorNoKey = 1,
        /// Too short, of an unknown version, or no cipher text at all.
        ErrorUnknownVersion = 2,
        /// The integrity check failed, or the payload would not uncompress.
        ErrorIntegrityFailed = 3,
    };

    /// A key of 0 is no key: nothing is enciphered or deciphered with it.
    explicit CTextCipher(std::uint64_t key = 0);

    void setKey(std::uint64_t key);
    std::uint64_t key() const { return key_; }

    /// Any other value than 0 and 1 is never.
    std::int32_t compressionMode = CompressionAuto;
    std::int32_t protectionMode = ProtectionChecksum;

    /// Empty without a key. The cipher text records the modes it was made with.
    QByteArray Encrypt(const QByteArray& plain);
    /// Empty on any failure, which `lastError` then tells.
    QByteArray Decrypt(const QByteArray& cipher);

    std::int32_t lastError() const { return last_error_; }

private:
    void SplitKey();

    std::uint64_t key_ = 0;
    std::uint8_t key_bytes_[8] = {};
    std::int32_t last_error_ = ErrorNone;
};

} // namespace ov::app
