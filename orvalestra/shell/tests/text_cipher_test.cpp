/*
 * Enciphers texts with a 64-bit key and checks both the way back and the exact layout. A cipher
 * text starts with a version byte, 3, and a flags byte; the body after them holds a salt byte, an
 * optional integrity value and the payload, each byte chained to the one before. Encrypt follows
 * the modes set on the object, while Decrypt goes by the flags and reports failure as an empty
 * result with the reason in lastError(). deciphered_body undoes the chaining independently so that
 * the tests can look inside.
 */
#include "shell/records/text_cipher.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

constexpr std::uint64_t kKey = 0x0123456789ABCDEF;

QByteArray plain_text()
{
    // 300 lines of 7 bytes make 2100, well over the 100 bytes above which the automatic mode
    // compresses.
    QByteArray text;
    for (int i = 0; i < 300; ++i)
        text += "line " + QByteArray::number(i % 7) + '\n';
    return text;
}

/// The body of a cipher text as it was before it was enciphered: salt, integrity value, payload.
QByteArray deciphered_body(const QByteArray& cipher, std::uint64_t key)
{
    QByteArray body = cipher.mid(2);
    std::uint8_t previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(body[i]);
        // The key is used lowest byte first and repeats after 8: body byte 0 takes 0xEF, byte 7
        // takes 0x01 and byte 8 takes 0xEF again. The chaining needs the enciphered byte, so c is
        // kept before body[i] is overwritten.
        body[i] = static_cast<char>(c ^ previous ^ static_cast<std::uint8_t>(key >> (8 * (i % 8))));
        previous = c;
    }
    return body;
}

TEST(TextCipher, EveryPairOfModesComesBack)
{
    for (const QByteArray& text : {plain_text(), QByteArray("x"), QByteArray(1, '\0')}) {
        for (int compression = 0; compression <= 2; ++compression) {
            for (int protection = 0; protection <= 2; ++protection) {
                SCOPED_TRACE(testing::Message() << text.size() << " bytes, " << compression << ", " << protection);
                CTextCipher cipher(kKey);
                cipher.compressionMode = compression;
                cipher.protectionMode = protection;
                const QByteArray enciphered = cipher.Encrypt(text);
                ASSERT_EQ(enciphered[0], 3);
                const int flags = enciphered[1];
                // Bit 0 marks compression: forced by mode 1 even for a single byte, and chosen in
                // mode 0 by size. Bits 1 and 2 name the checksum and the hash.
                EXPECT_EQ((flags & 1) != 0, compression == 1 || (compression == 0 && text.size() > 100));
                EXPECT_EQ(flags & 6, protection == 1 ? 2 : protection == 2 ? 4 : 0);
                EXPECT_EQ(CTextCipher(kKey).Decrypt(enciphered), text);
            }
        }
    }
}

TEST(TextCipher, TheSaltChangesTheBodyAndTheKeyItsMeaning)
{
    CTextCipher cipher(kKey);
    cipher.protectionMode = CTextCipher::ProtectionHash;
    cipher.compressionMode = CTextCipher::CompressionNever;
    QByteArray a, b;
    // The salt is a single byte, so two runs can draw the same one by chance; trying again keeps
    // that from failing the test.
    for (int tries = 0; tries < 10 && a == b; ++tries) {
        a = cipher.Encrypt("the same text");
        b = cipher.Encrypt("the same text");
    }
    EXPECT_NE(a, b);
    EXPECT_EQ(CTextCipher(kKey).Decrypt(a), CTextCipher(kKey).Decrypt(b));

    const QByteArray body = deciphered_body(a, kKey);
    // Byte 0 is the salt, bytes 1 to 20 are the SHA-1 of the text, and the text itself starts at
    // 21.
    EXPECT_EQ(body.mid(1, 20), QCryptographicHash::hash("the same text", QCryptographicHash::Sha1));
    EXPECT_EQ(body.mid(21), "the same text");

    // One different key bit spoils every eighth body byte, among them bytes 8 and 16 inside the
    // stored hash.
    CTextCipher other(kKey ^ 1);
    EXPECT_TRUE(other.Decrypt(a).isEmpty());
    EXPECT_EQ(other.lastError(), CTextCipher::ErrorIntegrityFailed);
}

TEST(TextCipher, AnyChangedByteFailsTheCheck)
{
    for (const int protection : {CTextCipher::ProtectionChecksum, CTextCipher::ProtectionHash}) {
        CTextCipher cipher(kKey);
        cipher.protectionMode = protection;
        const QByteArray enciphered = cipher.Encrypt(plain_text());
        // Starts after the two header bytes and samples every seventh byte. Through the chaining a
        // change at 2 alters the salt and also the first integrity byte, so even that one is
        // noticed.
        for (int at = 2; at < enciphered.size(); at += 7) {
            QByteArray changed = enciphered;
            changed[at] = static_cast<char>(changed[at] ^ 0x10);
            CTextCipher reader(kKey);
            EXPECT_TRUE(reader.Decrypt(changed).isEmpty()) << at;
            EXPECT_EQ(reader.lastError(), CTextCipher::ErrorIntegrityFailed) << at;
        }
    }
}

TEST(TextCipher, TellsWhyNothingCameOut)
{
    CTextCipher reader(kKey);
    struct Case {
        QByteArray cipher;
        int error;
    };
    CTextCipher unprotected(kKey);
    unprotected.protectionMode = CTextCipher::ProtectionNone;
    unprotected.compressionMode = CTextCipher::CompressionAlways;
    QByteArray broken_payload = unprotected.Encrypt(plain_text());
    // Without an integrity value only the decompression can notice the damage, and it has to
    // report the same error.
    broken_payload[broken_payload.size() - 5] = static_cast<char>(broken_payload[broken_payload.size() - 5] ^ 0x55);
    // In order: empty, header without a body, another version, too short for a checksum, too short
    // for a hash, damaged compressed data. The z ends the hex escape, which would otherwise
    // swallow the letters abc.
    const Case cases[] = {
        {QByteArray(), CTextCipher::ErrorUnknownVersion},
        {QByteArray("\x03\x02", 2), CTextCipher::ErrorUnknownVersion},
        {QByteArray("\x04\x02xyz"), CTextCipher::ErrorUnknownVersion},
        {QByteArray("\x03\x02z", 3), CTextCipher::ErrorIntegrityFailed},
        {QByteArray("\x03\x04zabc", 6), CTextCipher::ErrorIntegrityFailed},
        {broken_payload, CTextCipher::ErrorIntegrityFailed},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(reader.Decrypt(c.cipher).isEmpty()) << c.cipher.toHex().constData();
        EXPECT_EQ(reader.lastError(), c.error) << c.cipher.toHex().constData();
    }
    // The reader that has just failed six times is used again, so a success must also clear the
    // last error.
    EXPECT_EQ(reader.Decrypt(CTextCipher(kKey).Encrypt("fine")), "fine");
    EXPECT_EQ(reader.lastError(), CTextCipher::ErrorNone);

    CTextCipher keyless(0);
    EXPECT_TRUE(keyless.Encrypt("text").isEmpty());
    EXPECT_TRUE(keyless.Decrypt(CTextCipher(kKey).Encrypt("text")).isEmpty());
    EXPECT_EQ(keyless.lastError(), CTextCipher::ErrorNoKey);
}

} // namespace
} // namespace ov::app
