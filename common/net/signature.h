// Signature checks of downloaded programs, against public keys that the installation's settings hold.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ov::net {

/// How a download is signed.
struct SignatureCheck {
    enum Kind {
        /// An update feed's: a Base64 DSA signature over the SHA-1 digest of the file's SHA-1 digest, the file
        /// itself being hashed once before signing.
        DsaOverSha1,
        /// A detached signature file's: the raw signature bytes over the SHA-256 digest of the file.
        Sha256,
    };
    Kind kind = DsaOverSha1;
    /// Base64 text for `DsaOverSha1`, raw bytes for `Sha256`.
    std::string signature;
    /// PEM text.
    std::string public_key;
};

/// True when the file's signature is valid under the key. A missing signature or key, a key that does not read or
/// a file that cannot be read is no valid signature.
bool signature_holds(const std::filesystem::path& file, const SignatureCheck& check);

} // namespace ov::net
