// Loopback servers and signing keys for the tests of the network dialogs: a real FTP or HTTP server process on
// 127.0.0.1, and keys and signatures made by the openssl tool, as the maker's release process makes them.
#pragma once

#include "platform/files.h"
#include "platform/process.h"
#include "tests/support/loopback_server.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

namespace ov::test {

/// A DSA key for the update feed and an RSA key for the support tool, made once per test program.
struct SigningKeys {
    TempDir dir;
    std::filesystem::path dsa_private = dir / "dsa.pem";
    std::filesystem::path rsa_private = dir / "rsa.pem";
    std::string dsa_public, rsa_public;

    SigningKeys()
    {
        run_tool({"openssl", "genpkey", "-genparam", "-algorithm", "DSA", "-pkeyopt", "dsa_paramgen_bits:2048", "-out",
                  (dir / "params.pem").string()});
        run_tool({"openssl", "genpkey", "-paramfile", (dir / "params.pem").string(), "-out", dsa_private.string()});
        run_tool({"openssl", "genpkey", "-algorithm", "RSA", "-out", rsa_private.string()});
        dsa_public = run_tool({"openssl", "pkey", "-in", dsa_private.string(), "-pubout"});
        rsa_public = run_tool({"openssl", "pkey", "-in", rsa_private.string(), "-pubout"});
    }

    /// `openssl dgst -sha1 -binary F | openssl dgst -sha1 -sign KEY | openssl base64 -A`.
    std::string feed_signature(const std::filesystem::path& file) const
    {
        const std::string digest = run_tool({"openssl", "dgst", "-sha1", "-binary", file.string()});
        const std::string signature = run_tool({"openssl", "dgst", "-sha1", "-sign", dsa_private.string()}, digest);
        return run_tool({"openssl", "base64", "-A"}, signature);
    }
    /// `openssl dgst -sha256 -sign KEY -out F.sig F`.
    void sign_detached(const std::filesystem::path& file) const
    {
        run_tool({"openssl", "dgst", "-sha256", "-sign", rsa_private.string(), "-out", file.string() + ".sig",
                  file.string()});
    }

    static const SigningKeys& get()
    {
        static const SigningKeys keys;
        return keys;
    }
};

} // namespace ov::test
