#include "net/signature.h"

#include "platform/files.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <optional>
#include <vector>

namespace ov::net {

namespace {

template <auto free_function>
struct Deleter {
    template <typename T>
    void operator()(T* pointer) const
    {
        free_function(pointer);
    }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO_free>>;

Key read_public_key(std::string_view pem)
{
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio)
        return nullptr;
    return Key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

std::optional<std::string> decode_base64(std::string_view text)
{
    std::string clean;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            clean += c;
    if (clean.empty() || clean.size() % 4 != 0)
        return std::nullopt;
    std::string bytes(clean.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (length < 0)
        return std::nullopt;
    // The block decoder counts the padding as bytes.
    std::size_t padding = 0;
    while (padding < 2 && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

/// The digest of the file's bytes, read in pieces.
std::optional<std::string> digest_of_file(const std::filesystem::path& path, const EVP_MD* kind)
{
    DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), kind, nullptr) != 1)
        return std::nullopt;
    try {
        const Fd fd = open_file(path);
        std::vector<std::uint8_t> buffer(1 << 16);
        for (std::uint64_t offset = 0;;) {
            const std::size_t count = read_at(fd.get(), offset, buffer);
            if (count == 0)
                break;
            EVP_DigestUpdate(context.get(), buffer.data(), count);
            offset += count;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    if (EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char*>(digest.data()), &length) != 1)
        return std::nullopt;
    digest.resize(length);
    return digest;
}

/// Verifies a signature over `message` hashed once more with `kind`.
bool verify(EVP_PKEY* key, const EVP_MD* kind, std::string_view message, std::string_view signature)
{
    DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, kind, nullptr, key) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

} // namespace

bool signature_holds(const std::filesystem::path& file, const SignatureCheck& check)
{
    if (check.signature.empty() || check.public_key.empty())
        return false;
    const Key key = read_public_key(check.public_key);
    if (!key)
        return false;
    switch (check.kind) {
    case SignatureCheck::DsaOverSha1: {
        if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_DSA)
            return false;
        const std::optional<std::string> signature = decode_base64(check.signature);
        const std::optional<std::string> digest = digest_of_file(file, EVP_sha1());
        return signature && digest && verify(key.get(), EVP_sha1(), *digest, *signature);
    }
    case SignatureCheck::Sha256: {
        // The whole file is the message; stream it through the verifier rather than hold it.
        DigestContext context(EVP_MD_CTX_new());
        if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
            return false;
        try {
            const Fd fd = open_file(file);
            std::vector<std::uint8_t> buffer(1 << 16);
            for (std::uint64_t offset = 0;;) {
                const std::size_t count = read_at(fd.get(), offset, buffer);
                if (count == 0)
                    break;
                if (EVP_DigestVerifyUpdate(context.get(), buffer.data(), count) != 1)
                    return false;
                offset += count;
            }
        } catch (const std::exception&) {
            return false;
        }
        return EVP_DigestVerifyFinal(context.get(), reinterpret_cast<const unsigned char*>(check.signature.data()),
                                     check.signature.size()) == 1;
    }
    }
    return false;
}

} // namespace ov::net
