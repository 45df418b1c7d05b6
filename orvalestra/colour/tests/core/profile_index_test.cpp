/*
 * Checks how the profile and media index documents are parsed and how their entries are looked up.
 * Small helpers nest keys, values and dictionaries into XML text for the parsers, while the lookup
 * test fills its entries by hand and so depends on no parsing. The expected class bits combine an
 * ink class, a viewing class and the ATC bit, which the lookups compare with a mask.
 */
#include "colour/core/profile_index.h"

#include <gmock/gmock.h>

namespace ov::app {
namespace {

using ::testing::ElementsAre;

/// A key and its string value, as the index documents write them.
std::string kv(const std::string& key, const std::string& value, const std::string& tag = "string")
{
    return "<key>" + key + "</key><" + tag + ">" + value + "</" + tag + ">";
}

std::string dict(const std::string& body)
{
    return "<dict>" + body + "</dict>";
}

std::string document(const std::string& entries)
{
    return "<?xml version=\"1.0\"?><!DOCTYPE IndicesDocument><IndicesDocument>" + entries + "</IndicesDocument>";
}

/// One profile at the fifth level, under one ink type and one viewing type.
std::string profile(const std::string& ink, const std::string& viewing, const std::string& fields)
{
    // Each key stands before the dictionary it describes, not inside it: the ink type is
    // outermost, the viewing type one level in, and the profile's own fields one deeper.
    return kv("INK_TYPE", ink) + dict(kv("VIEWING_TYPE", viewing) + dict(fields));
}

TEST(ProfileIndex, ValuesCarryOverUntilTheirKeyComesAgain)
{
    // The second paper has no thickness and its second profile no ATC: both keep the values read before.
    const std::string luster =
        dict(kv("PAPER_NAME", "Luster") + kv("THICKNESS", "Medium Photo") +
             dict(profile("PHOTO", "day", kv("QUALITY", "1440") + kv("ATC", "0") + kv("PATH", "a/b/Luster.icc"))));
    const std::string velvet = dict(kv("PAPER_NAME", "Velvet") +
                                    dict(profile("matte", "gray", kv("QUALITY", "2880") + kv("PATH", "Velvet.icc"))) +
                                    dict(profile("Pigment", "tungsten", kv("ATC", "1") + kv("PATH", "v/Velvet2.icc"))));
    const std::string xml = document(dict(kv("MANUFACTURER", "Epson") + luster + velvet));
    const ProfileIndex index = ParseProfileIndexXml(xml);

    ASSERT_EQ(index.entries.size(), 3u);
    const CProfileIndexEntry& first = index.entries[0];
    EXPECT_EQ(first.Summary(), "Luster, PHOTO, 1440, day");
    EXPECT_EQ(first.PathFileName(), "Luster.icc");
    // 0x100 comes from day viewing and 0x10 from the ink type PHOTO; ATC "0" adds nothing.
    EXPECT_EQ(first.classBits, 0x110u);

    const CProfileIndexEntry& second = index.entries[1];
    EXPECT_EQ(second.THICKNESS, "Medium Photo");
    EXPECT_EQ(second.ATC, "0");
    EXPECT_EQ(second.classBits, 0x220u) << "lower-case ink type, gray viewing";
    EXPECT_EQ(second.PathFileName(), "Velvet.icc") << "a path without '/' is its own file name";

    const CProfileIndexEntry& third = index.entries[2];
    // Carried over from the profile before, whose dictionaries are closed by now: leaving a level
    // resets nothing.
    EXPECT_EQ(third.QUALITY, "2880");
    // 0x1000 comes from ATC "1" and 0x100 from tungsten viewing.
    EXPECT_EQ(third.classBits, 0x1100u) << "an unknown ink type sets no ink class";
    // The entry shares the ATC and viewing bits with the mask but none of its ink bits, 0x70, and
    // that alone makes it fail.
    EXPECT_FALSE(MatchesClassMask(third.classBits, 0x1370));
    // Three entries carry the name, but it is listed once.
    EXPECT_THAT(index.manufacturers, ElementsAre("Epson"));
}

TEST(ProfileIndex, AProfileWithoutAtcTakesThePreviousValueAndTheFirstIsAtc)
{
    const std::string xml = document(dict(
        kv("MANUFACTURER", "M") + dict(kv("PAPER_NAME", "P") + dict(profile("Photo", "day", kv("PATH", "one.icc"))))));
    const ProfileIndex index = ParseProfileIndexXml(xml);
    ASSERT_EQ(index.entries.size(), 1u);
    // No ATC key occurs in the document, so the bit can only come from the value the parser starts
    // with.
    EXPECT_EQ(index.entries[0].classBits & kIndexClassAtc, kIndexClassAtc);
}

TEST(ProfileIndex, OnlyExactKeyAndDictTagsCountWhileStringTagsIgnoreCase)
{
    // "Ignored" follows a capitalised Key tag and must not become the paper name. Of the two
    // profiles, x.icc lies in a capitalised Dict and yields no entry, so y.icc is the one left.
    const std::string xml = document(
        dict(kv("MANUFACTURER", "Upper", "STRING") + "<Key>PAPER_NAME</Key><string>Ignored</string>" +
             dict(kv("PAPER_NAME", "Kept") + "<Dict>" + profile("Photo", "day", kv("PATH", "x.icc")) + "</Dict>" +
                  dict(profile("Photo", "day", kv("PATH", "y.icc") + kv("QUALITY", "q", "integer"))))));
    const ProfileIndex index = ParseProfileIndexXml(xml);
    ASSERT_EQ(index.entries.size(), 1u) << "the capitalised dict is not descended into";
    EXPECT_EQ(index.entries[0].MANUFACTURER, "Upper");
    EXPECT_EQ(index.entries[0].PAPER_NAME, "Kept");
    EXPECT_EQ(index.entries[0].QUALITY, "") << "a value that is no string element leaves the value as it was";
}

TEST(ProfileIndex, MalformedDocumentsNameTheLine)
{
    try {
        // The closing tag for `a` comes while `b` is still open, on the second line, and the
        // message must name that line.
        ParseProfileIndexXml("<a>\n<b></a>");
        FAIL();
    } catch (const IndexXmlError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("@ line 2"));
    }
}

TEST(ProfileIndex, LookupsFilterByMaskAndTexts)
{
    auto entry = [](std::string m, std::string p, std::string q, std::string v, std::uint32_t bits) {
        CProfileIndexEntry e;
        e.MANUFACTURER = std::move(m);
        e.PAPER_NAME = std::move(p);
        e.QUALITY = std::move(q);
        e.VIEWING_TYPE = std::move(v);
        e.classBits = bits;
        // The third entry gets "store/Matte_day.ICC", so the search for "matte_day.icc" below
        // succeeds only if folder and letter case are ignored.
        e.PATH = "store/" + e.PAPER_NAME + "_" + e.VIEWING_TYPE + ".ICC";
        return e;
    };
    const std::vector<CProfileIndexEntry> index = {
        entry("B", "Gloss", "HQ", "gray", 0x210), entry("B", "Gloss", "HQ", "tungsten", 0x110),
        entry("A", "Matte", "HQ", "day", 0x120),  entry("B", "Gloss", "HQ", "day", 0x110),
        entry("B", "Gloss", "HQ", "day", 0x1110), entry("B", "Satin", "LQ", "day", 0x110),
    };
    // Names come in order of first appearance, not sorted.
    EXPECT_THAT(GetIndexedManufacturers(index, 0x370), ElementsAre("B", "A"));
    // Only the fifth entry, 0x1110, has the ATC bit that this mask asks for, and its maker is B.
    EXPECT_THAT(GetIndexedManufacturers(index, 0x1370), ElementsAre("B")) << "ATC must agree";
    EXPECT_THAT(GetIndexedPapers(index, 0x110, "B"), ElementsAre("Gloss", "Satin"));
    EXPECT_THAT(GetIndexedQualities(index, 0x370, "B", "Gloss"), ElementsAre("HQ"));
    // Day comes first although tungsten stands earlier in the index, and the gray entry is left
    // out although 0x210 shares ink and viewing bits with the mask.
    EXPECT_THAT(GetIndexedViewingTypes(index, 0x370, "B", "Gloss", "HQ"), ElementsAre("day", "tungsten"));
    // The fourth and fifth entries have the same texts; the mask lacks 0x1000, so the one with the
    // ATC bit clear is found.
    EXPECT_EQ(FindIndexedProfile(index, 0x370, "B", "Gloss", "HQ", "day"), &index[3]);
    // Unlike file names, the texts must match in letter case.
    EXPECT_EQ(FindIndexedProfile(index, 0x370, "B", "Gloss", "hq", "day"), nullptr);
    EXPECT_EQ(FindIndexEntryByFileName(index, "matte_day.icc"), &index[2]);
    EXPECT_EQ(FindIndexEntryByFileName(index, "none.icc"), nullptr);
}

TEST(MediaIndex, EveryEntryWithChildrenStartsEmpty)
{
    // The empty dictionary in the middle makes no entry, hence two entries and not three.
    const std::string xml = document(
        dict(kv("MANUFACTURER", "M") + kv("NAME", "a.icc") + kv("OEM PROFILE", "oem.icm") + kv("MEDIA", "Glossy")) +
        "<dict/>" + dict(kv("NAME", "b.icc") + kv("DESCRIPTION", "d")));
    const std::vector<CMediaIndexEntry> media = ParseMediaIndexXml(xml);
    ASSERT_EQ(media.size(), 2u);
    EXPECT_EQ(media[0].OEM_PROFILE, "oem.icm");
    // Nothing carries over here, in contrast to the profile index: the "M" of the first entry is
    // not kept for the second.
    EXPECT_EQ(media[1].MANUFACTURER, "");
    EXPECT_EQ(media[1].DESCRIPTION, "d");
    EXPECT_EQ(FindMediaIndexEntry(media, "A.ICC"), &media[0]);
}

} // namespace
} // namespace ov::app
