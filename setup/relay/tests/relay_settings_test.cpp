/*
 * Checks which description each relay setting is taken from, without a gateway and without writing
 * a settings file. The helpers build capabilities that hold a single description, binary or
 * property list, and settings_of turns them into settings for a fixed printer and host. Each test
 * varies the kind or the model code and compares the lists that result. relay_settings_of asks for
 * the data root, so each test sets up a temporary one before its first call and keeps it to its
 * end.
 */
#include "setup/relay/relay_settings.h"

#include "tests/support/support.h"

#include <gmock/gmock.h>

namespace ov::setup {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

// A code with a built-in media list, which the media test expects to have 12 names.
constexpr int kCodeWithMedia = 57;

/// A binary description of the kind whose every list holds a name of its own, so that only the kind decides which
/// of them count.
RelayCapabilities binary(DescriptionKind kind, int code = kCodeWithMedia)
{
    RelayCapabilities capabilities;
    // The model code sits above the low eight bits of the type word, so 57 becomes 14592.
    capabilities.reply.type_word = static_cast<std::uint32_t>(code) << 8;
    PrinterDescription description;
    description.kind = kind;
    description.qualities = {"Fine"};
    description.ink_sets = {"Photo"};
    description.paper_sources = {"Roll"};
    // Four more than kRelayMargins, so that the test of the margins also sees the list cut.
    description.margins_in = std::vector<float>(20, 0.25f);
    description.borderless_widths = {{8, 44}};
    capabilities.binary = description;
    return capabilities;
}

// The kind only chooses the slot: PropertyList fills plist, and any other kind fills plist_ex.
RelayCapabilities plist(DescriptionKind kind, PListDescription description, int code = kCodeWithMedia)
{
    RelayCapabilities capabilities;
    capabilities.reply.type_word = static_cast<std::uint32_t>(code) << 8;
    (kind == DescriptionKind::PropertyList ? capabilities.plist : capabilities.plist_ex) = std::move(description);
    return capabilities;
}

// The last argument says that the printer is served here; the tests below do not look at the paths
// that follow from it.
RelaySettings settings_of(const RelayCapabilities& capabilities)
{
    return relay_settings_of(capabilities, "Printer", "studio", true);
}

TEST(RelaySettings, EachListComesFromTheKindsThatCarryIt)
{
    using K = DescriptionKind;
    using Names = std::vector<std::string>;
    struct Case {
        K kind;
        Names qualities;
        Names ink_sets;
        Names paper_sources;
    };
    const test::TempDataRoot root;
    // The Binary4 row expects nothing although its description has all the lists filled, which
    // shows that the kind decides and not the contents.
    for (const auto& [kind, qualities, ink_sets, paper_sources] : {
             Case{K::Binary1, {"Fine"}, {}, {}},
             Case{K::Binary2, {"Fine"}, {"Photo"}, {}},
             Case{K::Binary3, {"Fine"}, {"Photo"}, {"Roll"}},
             Case{K::Binary4, {}, {}, {}},
             Case{K::Binary5, {"Fine"}, {"Photo"}, {}},
             Case{K::Binary6, {"Fine"}, {"Photo"}, {"Roll"}},
         }) {
        const RelaySettings settings = settings_of(binary(kind));
        // Printed with a failure, to tell which row of the table it belongs to.
        const auto number = static_cast<int>(kind);
        EXPECT_EQ(settings.qualities, qualities) << number;
        EXPECT_EQ(settings.ink_sets, ink_sets) << number;
        EXPECT_EQ(settings.paper_sources, paper_sources) << number;
    }
    // Property lists give ink sets and paper sources, never qualities, and count only with a name.
    for (const K kind : {K::PropertyList, K::PropertyListEx}) {
        const RelaySettings named = settings_of(plist(kind, {.ink_sets = {"K3"}, .paper_sources = {"Sheet"}}));
        EXPECT_THAT(named.ink_sets, ElementsAre("K3"));
        EXPECT_THAT(named.paper_sources, ElementsAre("Sheet"));
        EXPECT_THAT(named.qualities, IsEmpty());
        // An empty property list must not count as a source, nor may it make the search fail.
        EXPECT_THAT(settings_of(plist(kind, {})).ink_sets, IsEmpty());
    }
}

TEST(RelaySettings, MarginsAndPadsComeFromKindsFiveAndSixOrDefaultForPropertyListPages)
{
    const test::TempDataRoot root;
    const RelaySettings five = settings_of(binary(DescriptionKind::Binary5));
    // The description holds 20 margins and the settings keep 16 of them, unchanged.
    EXPECT_THAT(five.margins_in, Optional(std::vector<float>(16, 0.25f)));
    EXPECT_THAT(five.pads, Optional(ElementsAre(WidthRange{8, 44})));

    // A description of the kind is the source even without margins: it writes an empty list.
    RelayCapabilities bare = binary(DescriptionKind::Binary6);
    bare.binary->margins_in.clear();
    bare.binary->borderless_widths.clear();
    // Optional(IsEmpty()) asks for a list that is present and empty; an unset value would fail
    // here. The difference matters to write_relay_settings, which writes the one and skips the
    // other.
    EXPECT_THAT(settings_of(bare).margins_in, Optional(IsEmpty()));
    EXPECT_THAT(settings_of(bare).pads, Optional(IsEmpty()));

    // This description holds margins and widths as well, but its kind is not one whose margins
    // count, and without page sizes in a property list there is no default either.
    const RelaySettings three = settings_of(binary(DescriptionKind::Binary3));
    EXPECT_FALSE(three.margins_in);
    EXPECT_FALSE(three.pads);

    const DescriptionPageSize letter{"Letter", 8.5, 11};
    for (const DescriptionKind kind : {DescriptionKind::PropertyList, DescriptionKind::PropertyListEx}) {
        // One page size is enough to bring all 16 default margins, but pads have no default.
        const RelaySettings paged = settings_of(plist(kind, {.page_sizes = {letter}}));
        EXPECT_THAT(paged.margins_in, Optional(std::vector<float>(16, kDefaultRelayMargin_in)));
        EXPECT_FALSE(paged.pads);
        // Without page sizes a property list gives no margins, not even the default ones.
        EXPECT_FALSE(settings_of(plist(kind, {})).margins_in);
    }
}

TEST(RelaySettings, MediaComeFromTheModelsListOrTheCanonsDescription)
{
    const test::TempDataRoot root;
    EXPECT_EQ(settings_of(binary(DescriptionKind::Binary6)).media.size(), 12u);
    // Only a binary description is present here, so these codes have nothing to take media from,
    // whether media_of looks for a property list or for a table.
    for (const int code : {52, 82, 90, 91, 100})
        EXPECT_THAT(settings_of(binary(DescriptionKind::Binary6, code)).media, IsEmpty()) << code;

    // The two flags say whether a medium supports photo and matte. "Both" has the two set, so it
    // ends the photo names and also begins the matte ones.
    const PListDescription canon{.media = {{"Gloss", true, false}, {"Both", true, true}, {"Matte", false, true}}};
    EXPECT_THAT(settings_of(plist(DescriptionKind::PropertyList, canon, 80)).media,
                ElementsAre("Gloss", "Both", "Both", "Matte"));
    EXPECT_THAT(settings_of(plist(DescriptionKind::PropertyListEx, canon, 81)).media,
                ElementsAre("Gloss", "Both", "Both", "Matte"));
    // A Canon whose description holds no media has none, not the built-in list of its code.
    EXPECT_THAT(settings_of(plist(DescriptionKind::PropertyListEx, {}, 80)).media, IsEmpty());
}

} // namespace
} // namespace ov::setup
