/*
 * Checks the tint records from two sides: the conversion between whole percentages and 16-bit
 * handles, and the plist documents that carry them. The document tests work on files in a
 * temporary folder, either written by WriteNarrowGamutTints and read back, or made by hand for
 * input that the writer would not produce. Records are compared whole, so a field that a read
 * should not have touched also fails a test.
 */
#include "corrections/records/tints.h"

#include "tests/support/qt/files.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace ov::app {
namespace {

using ov::test::file_bytes;
using ov::test::write_file;

// The pairs go in verbatim, so a test can supply repeated keys, odd tag case or a key with no
// value.
QByteArray plist(const QByteArray& pairs)
{
    return "<!DOCTYPE plist>\n<plist version=\"1\"><dict>" + pairs + "</dict></plist>\n";
}

TEST(TintScale, ConvertsAndClampsOnBothScales)
{
    struct Case {
        TintScale scale;
        int percent;
        std::uint16_t value;
    };
    // On both scales 0 percent is 30208 and one percent is 51.2 units, so 1 percent comes to
    // 30259.2 and is stored as 30259. The scales differ in their limits: 0 to 100 percent (30208
    // to 35328) on the narrow one, -25 to 125 (28928 to 36608) on the wide one. Percentages beyond
    // them are clamped.
    for (const Case c :
         {Case{TintScale::Narrow, 50, 32768}, Case{TintScale::Wide, 50, 32768}, Case{TintScale::Narrow, 0, 30208},
          Case{TintScale::Narrow, 100, 35328}, Case{TintScale::Narrow, 1, 30259}, Case{TintScale::Narrow, 200, 35328},
          Case{TintScale::Narrow, -50, 30208}, Case{TintScale::Wide, -25, 28928}, Case{TintScale::Wide, 125, 36608},
          Case{TintScale::Wide, 1000, 36608}, Case{TintScale::Wide, -100, 28928}, Case{TintScale::Wide, 0, 30208}})
        EXPECT_EQ(PercentToTintHandle(static_cast<std::int16_t>(c.percent), c.scale), c.value) << c.percent;

    // The way back rounds to the nearest percent: 30233 is 25 units above zero, 0.49 percent, and
    // gives 0, while 30234 is 0.51 percent and gives 1. Handles outside the scale give its end
    // value.
    struct Back {
        TintScale scale;
        std::uint16_t value;
        int percent;
    };
    // 30080 lies exactly between -3 and -2 percent on the wide scale: halves go away from zero.
    for (const Back b :
         {Back{TintScale::Narrow, 0, 0}, Back{TintScale::Narrow, 30259, 1}, Back{TintScale::Narrow, 30233, 0},
          Back{TintScale::Narrow, 30234, 1}, Back{TintScale::Narrow, 65535, 100}, Back{TintScale::Wide, 0, -25},
          Back{TintScale::Wide, 30080, -3}, Back{TintScale::Wide, 65535, 125}})
        EXPECT_EQ(TintHandleToPercent(b.value, b.scale), b.percent) << b.value;

    EXPECT_EQ(TintScaleOfPrinter(64), TintScale::Wide);
    EXPECT_EQ(TintScaleOfPrinter(82), TintScale::Wide);
    EXPECT_EQ(TintScaleOfPrinter(55), TintScale::Narrow);
}

TEST(TintDocuments, EveryPercentageSurvivesSaveLoadSave)
{
    QTemporaryDir folder;
    for (const auto& [scale, low, high] :
         {std::tuple{TintScale::Narrow, 0, 100}, std::tuple{TintScale::Wide, -25, 125}}) {
        // A handle loses less than one unit of 51.2 to whole numbers, so each percentage must come
        // back exactly and the second file must match the first byte for byte.
        for (int percent = low; percent <= high; ++percent) {
            STints tints;
            tints.AB.fill(PercentToTintHandle(static_cast<std::int16_t>(percent), scale));
            const QString first = folder.filePath("first"), second = folder.filePath("second");
            ASSERT_TRUE(WriteNarrowGamutTints(tints, first, scale));
            STints loaded;
            // No percentage converts to 0, the lowest handle being 28928, so an entry that the
            // reader skipped shows up in the comparison.
            loaded.AB.fill(0);
            ASSERT_TRUE(ReadNarrowGamutTints(loaded, first, scale));
            ASSERT_TRUE(WriteNarrowGamutTints(loaded, second, scale));
            EXPECT_EQ(loaded, tints) << percent;
            EXPECT_EQ(TintHandleToPercent(loaded.AB[7], scale), percent);
            EXPECT_EQ(file_bytes(first), file_bytes(second));
        }
    }
}

TEST(TintDocuments, WritesTheKeysThatTheRangesUse)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("tints.plist");
    ASSERT_TRUE(WriteNarrowGamutTints(STints(), path, TintScale::Narrow));
    const QByteArray text = file_bytes(path);
    EXPECT_TRUE(text.startsWith(
        "<!DOCTYPE plist>\n<plist version=\"1\">\n <dict>\n  <key>AB_0</key>\n  <integer>50</integer>"));
    EXPECT_TRUE(text.endsWith("</real>\n </dict>\n</plist>\n"));
    EXPECT_TRUE(
        text.contains("<key>AB_7</key>\n  <integer>50</integer>\n  <key>HandleLeft</key>\n  <real>0.3333</real>\n"
                      "  <key>HandleRight</key>\n  <real>0.6666</real>"));
    STints read;
    // The default record has ranges, so equality below requires the reader to set the count
    // itself.
    read.RangeCount = 0;
    ASSERT_TRUE(ReadNarrowGamutTints(read, path, TintScale::Narrow));
    EXPECT_EQ(read, STints());

    STints flat;
    // Without ranges the keys from AB_2 on and both handles are left out, and the reader has to
    // bring the count back to 0 from such a document.
    flat.RangeCount = 0;
    flat.AB[1] = 35328;
    ASSERT_TRUE(WriteNarrowGamutTints(flat, path, TintScale::Narrow));
    const QByteArray flat_text = file_bytes(path);
    EXPECT_TRUE(flat_text.contains("<key>AB_1</key>\n  <integer>100</integer>"));
    EXPECT_FALSE(flat_text.contains("AB_2"));
    EXPECT_FALSE(flat_text.contains("Handle"));
    STints read_flat;
    ASSERT_TRUE(ReadNarrowGamutTints(read_flat, path, TintScale::Narrow));
    EXPECT_EQ(read_flat.RangeCount, 0);
    EXPECT_EQ(read_flat.AB[1], 35328);
}

TEST(TintDocuments, ReadsKeysInAnyOrderOnceEach)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("tints.plist");
    // AB_0 is clamped from -50 to 0 percent (30208) and AB_7 from 200 to 100 (35328). The key AB_6
    // stands where AB_4's value should be, so both entries keep their 0x8000. AB_12 lies past the
    // eight entries and changes nothing.
    write_file(path, plist("<key>Other</key><integer>7</integer>"
                           "<key>AB_3</key><integer>100</integer>"
                           "<key>AB_1</key><integer>0</integer>"
                           "<key>AB_3</key><integer>0</integer>"
                           "<key>AB_0</key><INTEGER>-50</INTEGER>"
                           "<Key>AB_5</Key><integer>100</integer>"
                           "<key>AB_2</key><integer></integer>"
                           "<key>AB_2</key><integer>100</integer>"
                           "<key>AB_4</key><key>AB_6</key><integer>100</integer>"
                           "<key>AB_7</key><integer>200</integer>"
                           "<key>AB_12</key><integer>10</integer>"
                           "<key>HandleLeft</key><integer>1</integer>"
                           "<key>HandleRight</key><Real>0.75</Real>"));
    STints tints;
    ASSERT_TRUE(ReadNarrowGamutTints(tints, path, TintScale::Narrow));
    // A key counts as read even when its value is empty (0 percent) or of another type (no value), so its later
    // copies are ignored.
    EXPECT_THAT(tints.AB, testing::ElementsAre(30208, 30208, 30208, 35328, 0x8000, 0x8000, 0x8000, 35328));
    EXPECT_EQ(tints.RangeCount, 1);
    // HandleLeft arrived as an integer instead of a real and keeps its default. Value tags are
    // accepted in any of the letter cases used here, but the capitalised Key tag leaves AB_5
    // unread.
    EXPECT_FLOAT_EQ(tints.HandleLeft, 0.3333f);
    EXPECT_FLOAT_EQ(tints.HandleRight, 0.75f);

    // A global toning document has none of these keys: it is refused and the toning stays.
    write_file(path, plist("<key>Global_Tint_Lab_0</key><real>75.8</real><key>Global_Tint_Split</key><false/>"));
    STints other;
    // 31000 is about 15.5 percent, so even a conversion to whole percent and back would alter it.
    other.AB[0] = 31000;
    const STints before = other;
    EXPECT_FALSE(ReadNarrowGamutTints(other, path, TintScale::Wide));
    EXPECT_EQ(other, before);
}

TEST(TintDocuments, FailuresLeaveRecordAndFileAlone)
{
    QTemporaryDir folder;
    const QString broken = folder.filePath("broken.plist");
    // AB_0 is complete here and would turn 32768 into 35328. The unchanged record shows that
    // nothing is stored before the whole document has parsed.
    write_file(broken, "<plist><dict><key>AB_0</key><integer>100</integer><key>AB_1</key>");
    STints tints;
    tints.RangeCount = 2;
    const STints before = tints;
    EXPECT_FALSE(ReadNarrowGamutTints(tints, broken, TintScale::Narrow));
    EXPECT_FALSE(ReadNarrowGamutTints(tints, folder.filePath("missing"), TintScale::Narrow));
    EXPECT_FALSE(ReadNarrowGamutTints(tints, QString(), TintScale::Narrow));
    EXPECT_EQ(tints, before);

    EXPECT_FALSE(WriteNarrowGamutTints(tints, QString(), TintScale::Narrow));
    // The writer reports failure when the parent folder does not exist, so a caller must create it
    // first.
    EXPECT_FALSE(WriteNarrowGamutTints(tints, folder.filePath("no/such/folder"), TintScale::Narrow));
}

} // namespace
} // namespace ov::app
