/*
 * Checks the lookups keyed by printer type code, then the errors and results of asking a gateway
 * program for its description. The gateway is played by small shell scripts that the GatewayQuery
 * fixture writes into a scratch folder, so the tests run real processes and control each byte of
 * the reply. Replies start with an 8-byte little-endian header: the block length, which includes
 * the header, then the kind.
 */
#include "formats/gateway_query.h"
#include "formats/printer_types.h"
#include "platform/files.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov {
namespace {

using ::testing::ElementsAre;

TEST(PrinterTypes, ModelTextsSetsAndMediaNamesFollowTheTypeCode)
{
    // An unlisted code yields "NoName" rather than an error.
    EXPECT_EQ(PrinterModelName(66), "P7000VT");
    EXPECT_EQ(PrinterModelName(54), "NoName");
    EXPECT_EQ(PrinterModelName(38), "NoName");

    struct Case {
        int code;
        std::string_view name;
        std::string_view shown;
    };
    // Type 65 passes any media name through, while types such as 57 translate it. The same name
    // can differ by type, and the match is case-sensitive: "medium photo" is "Not Defined".
    for (const Case& c :
         {Case{65, "Thin Matte", "Thin Matte"}, Case{65, "anything at all", "anything at all"},
          Case{57, "Medium Photo", "Premium Luster Photo"}, Case{57, "Thick Photo", "Watercolor Paper - Radiant White"},
          Case{54, "Canvas", "Velvet Fine Art"}, Case{58, "Medium Photo", "Premium Luster Photo 260 Roll"},
          Case{57, "medium photo", "Not Defined"}, Case{70, "Canvas", "Not Defined"}})
        EXPECT_EQ(MediaDisplayName(c.code, c.name), c.shown) << c.code << " " << c.name;

    std::vector<int> canon;
    std::vector<int> described;
    // Sweeping 0 to 255 pins the exact sets, so a code added by mistake fails as surely as one
    // that was dropped.
    for (int code = 0; code < 256; ++code) {
        if (IsCanonType(code))
            canon.push_back(code);
        if (IsEpsonDescribedType(code))
            described.push_back(code);
    }
    EXPECT_THAT(canon, ElementsAre(80, 81, 82));
    EXPECT_THAT(described, ElementsAre(64, 65, 66, 67, 68, 69, 74, 90, 91));
    EXPECT_TRUE(IsEpsonDesktopType(73) && IsX800FamilyType(58) && IsX900FamilyType(64) && IsX890Type(64));
    EXPECT_FALSE(IsX890Type(61) || IsP10000Type(67));
    EXPECT_TRUE(IsSamePrinterType(51, 50));
    EXPECT_FALSE(IsSamePrinterType(51, 53));

    EXPECT_EQ(QualityPrefixLength(73, "720"), 2);
    EXPECT_EQ(QualityPrefixLength(73, "HS"), 4);
    EXPECT_EQ(QualityPrefixLength(60, "1440 HS"), 4);
}

class GatewayQuery : public ::testing::Test {
protected:
    // Mode 0755 makes the file executable, so it can be started directly as the gateway.
    std::filesystem::path script(const std::string& name, const std::string& body) const
    {
        const std::filesystem::path path = scratch / name;
        replace_file(path, "#!/bin/sh\n" + body + "\n", 0755);
        return path;
    }

    const test::TempDir scratch;
};

TEST_F(GatewayQuery, EachFailureSaysWhichItIsAndHowFarTheAnswerCame)
{
    // block_kind stays empty unless a case names it, so the comparisons also check that failures
    // before a complete header report no kind.
    struct Seen {
        GatewayQueryError::Kind kind;
        std::size_t received;
        std::optional<DescriptionKind> block_kind;
        bool operator==(const Seen&) const = default;
    };
    const auto seen = [](const auto& run) {
        try {
            run();
        } catch (const GatewayQueryError& error) {
            return Seen{error.kind, error.received, error.block_kind};
        }
        ADD_FAILURE() << "no failure";
        // 99 bytes matches none of the expected values, so a run that throws nothing fails its
        // comparison too.
        return Seen{GatewayQueryError::NotStarted, 99, {}};
    };
    const auto arguments = type_query_arguments("A");
    EXPECT_EQ(seen([&] { query_gateway(scratch / "absent", arguments); }), (Seen{GatewayQueryError::NotStarted, 0}));
    EXPECT_EQ(seen([&] { query_gateway(script("short", "head -c 100 /dev/zero; exit 3"), arguments); }),
              (Seen{GatewayQueryError::ShortReply, 100}));
    // With no output, or with 3 bytes of the 8-byte header, the failure is NoHeader and the count
    // tells the two apart.
    EXPECT_EQ(seen([&] { describe_gateway(script("mute", "exit 0"), arguments); }),
              (Seen{GatewayQueryError::NoHeader, 0}));
    EXPECT_EQ(seen([&] { describe_gateway(script("half", R"(printf '\020\000\000')"), arguments); }),
              (Seen{GatewayQueryError::NoHeader, 3}));
    // Kind 6 claims 200 bytes and sends 50.
    EXPECT_EQ(seen([&] {
                  describe_gateway(script("cut", R"(printf '\310\000\000\000\006\000\000\000'; head -c 42 /dev/zero)"),
                                   arguments);
              }),
              (Seen{GatewayQueryError::BadBlock, 8, DescriptionKind::Binary6}));
}

TEST_F(GatewayQuery, AKindWithoutAReaderGivesNoBlockAndTheArgumentsReachTheGateway)
{
    const std::filesystem::path seen = scratch / "seen";
    // The script records its arguments before answering. Its reply has length 8, a header with no
    // content, and kind 3, for which describe_gateway returns an empty result instead of throwing.
    const auto gateway =
        script("kind3", "echo \"$@\" > '" + seen.string() + "'; printf '\\010\\000\\000\\000\\003\\000\\000\\000'");
    constexpr DescriptionKind kWanted[] = {DescriptionKind::Binary6, DescriptionKind::MediaXml};
    EXPECT_FALSE(describe_gateway(gateway, description_query_arguments("Studio", 720), kWanted));
    EXPECT_EQ(read_file(seen), "-p Studio -R 720 -Q\n");
}

} // namespace
} // namespace ov
