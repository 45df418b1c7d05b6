/*
 * Checks that a relay URI survives being written and read back, that a malformed or misleading one
 * is refused with a message that names the reason, and that the backend accepts a printer just at
 * the host of its own entry in ov_config.
 */
#include "spool/cups/backend/backend.h"
#include "spool/relay/cutter.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

using namespace ov;
using namespace ov::relay;
using ::testing::HasSubstr;

TEST(RelayUri, CarriesHostPrinterAndDataRootThroughEscapes)
{
    // Unescaped, "#" would begin a fragment and "%" an escape, so they become %23 and %25; the
    // root's slashes stay as they are.
    const RelayUri uri{.host = "127.0.0.1", .printer = "Epson#3880", .data_root = "/var/lib/Quillmere Software/x%y"};
    const std::string text = format_relay_uri(uri);
    EXPECT_EQ(text, "orvalestra-relay://127.0.0.1/Epson%233880?root=/var/lib/Quillmere%20Software/x%25y");
    EXPECT_EQ(parse_relay_uri(text), uri);
}

TEST(RelayUri, RefusesWhatCouldLeadElsewhere)
{
    // "..%2Fx" becomes "../x" once decoded, so names must be checked after decoding. "%0" is an
    // escape cut short, while "%00" is a whole one whose zero byte would end a C string early.
    const std::pair<const char*, const char*> cases[] = {
        {"socket://127.0.0.1/P?root=/r", "not one of"},
        {"orvalestra-relay://127.0.0.1/..%2Fx?root=/r", "not a valid printer name"},
        {"orvalestra-relay://127.0.0.1/../x?root=/r", "not a valid printer name"},
        {"orvalestra-relay://127.0.0.1/P?root=relative", "absolute"},
        {"orvalestra-relay://127.0.0.1/P?root=/a/../etc", "absolute"},
        {"orvalestra-relay://127.0.0.1/P?root=/r&x=1", "no data root"},
        {"orvalestra-relay://127.0.0.1/P", "no printer"},
        {"orvalestra-relay:///P?root=/r", "no host"},
        {"orvalestra-relay://h/P?root=/r%0", "malformed"},
        {"orvalestra-relay://h/P?root=/r%00x", "zero byte"},
    };
    for (const auto& [uri, message] : cases) {
        try {
            parse_relay_uri(uri);
            ADD_FAILURE() << uri << " was taken";
        } catch (const RelayUriError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << uri;
        }
    }
}

TEST(RelayBackend, KnowsOnlyPrintersOfItsDataRootAtTheirHost)
{
    const test::TempDataRoot root;
    root.write("ov_config", "PRINTER:127.0.0.1:Epson3880:Epson3880:127.0.0.1/9100:epson3880:ovbatch:a:NONE\n"
                            "PRINTER:studio:Remote:Remote:client:epson3880:ovbatch:a:NONE\n");
    EXPECT_NO_THROW(check_printer_installed({"127.0.0.1", "Epson3880", root.path()}));
    EXPECT_NO_THROW(check_printer_installed({"STUDIO", "Remote", root.path()}));
    // Name and host must match within one entry: both exist here, but in different ones. Case is
    // ignored for the host alone.
    EXPECT_THROW(check_printer_installed({"studio", "Epson3880", root.path()}), RelayError);
    EXPECT_THROW(check_printer_installed({"127.0.0.1", "Other", root.path()}), RelayError);
}
