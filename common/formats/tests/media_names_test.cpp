/*
 * Compares the media lists that printer codes select for the relay and for the profiles, by
 * length, by a few sample names and by storage address.
 */
#include "formats/media_names.h"

#include <gmock/gmock.h>

namespace ov {
namespace {

std::size_t relay_count(int code)
{
    const auto names = relay_media_names(code);
    return names ? names->size() : 0;
}

TEST(MediaNames, TheRelayAndTheProfilesPickTheirOwnListsFromOneSet)
{
    // Code, relay names, profile names.
    const std::tuple<int, std::size_t, std::size_t> cases[] = {
        {37, 22, 22}, {53, 22, 22}, {50, 28, 28}, {54, 23, 23}, {57, 12, 12}, {62, 12, 12}, {59, 34, 34},
        {61, 34, 34}, {64, 29, 34}, {65, 38, 34}, {68, 36, 34}, {74, 38, 34}, {60, 17, 17}, {73, 17, 17},
        {63, 13, 13}, {70, 11, 11}, {80, 0, 17},  {52, 0, 0},   {82, 0, 0},   {90, 0, 0},   {100, 0, 0},
    };
    // The two lookups can differ for one code: 65 gives the relay 38 names but the profiles 34,
    // and 80 has names for the profiles only.
    for (const auto& [code, relay, profile] : cases) {
        EXPECT_EQ(relay_count(code), relay) << code;
        EXPECT_EQ(profile_media_names(code).size(), profile) << code;
    }
    // relay_count turns a missing list into 0, so this asks separately whether the list is absent
    // and not merely empty.
    EXPECT_FALSE(relay_media_names(52));
    EXPECT_EQ(relay_media_names(62)->front(), "Premium Luster Photo");
    // Equal addresses show that codes 62 and 57 share one stored list, not two equal copies.
    EXPECT_EQ(relay_media_names(62)->data(), profile_media_names(57).data());
    EXPECT_EQ((*relay_media_names(50))[9], "Premium Glossy Photo Paper(250)");
    EXPECT_EQ(profile_media_names(80)[1], "Photo Paper Plus Glossy II");
}

} // namespace
} // namespace ov
