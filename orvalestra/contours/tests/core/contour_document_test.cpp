/*
 * Checks the text form of a contour set in both directions: what PrintContourDocument writes and
 * what ParseContourDocument makes of it. The round-trip tests print the set from mixed_set, read
 * it back through parsed and compare field by field with expect_same. The remaining tests mostly
 * wrap handwritten fragments with document, to pin which malformed texts are refused and how far a
 * stated count is believed. The locale test changes process-wide state, so it must put the "C"
 * locale back before it ends.
 */
#include "contour_fixtures.h"
#include "contours/core/contour_document.h"
#include "platform/process.h"
#include "tests/support/support.h"

#include <clocale>
#include <cmath>
#include <gmock/gmock.h>
#include <locale>
#include <tuple>

namespace ov::app {
namespace {

using test::arc_set;
using test::ids;
using test::square;

/// A set of every kind of entry: three that are cut, and three that are not.
CContourSet mixed_set()
{
    CContourSet set;
    set.RefWidth = 1000;
    set.RefHeight = 800;
    set.contouringData.ExcludeInteriors = true;
    set.contouringData.Threshold = 0.123456789f;
    set.contouringData.Offset = -0.0625f;
    set.contouringData.ContourWidth = 1000;
    set.contouringData.AppliedOffset = 4;
    // The square of 100 at (100, 100) lies inside the one of 500, so it is an interior:
    // kKeepInteriors leaves it in the set, while ExcludeInteriors above keeps it from being cut.
    BuildContourSet({square(0, 0, 500, 1), square(600, 0, 20, 2), square(100, 100, 100, 3)}, kKeepInteriors, set);
    set.type = 3;
    set.entries.push_back(arc_set().entries[0]);
    set.entries.back().id = 4;
    set.entries.back().force = 12;
    // Set here so that expect_same can show the mark does not survive the document.
    set.entries.back().marked = true;
    // An open copy of the square of 20. The closed original is not written but this copy is, so
    // being open is what makes it cuttable. It is taken by value, since push_back may move the
    // entries.
    CContourEntry open = set.entries[1];
    open.isClosed = 0;
    open.interior = 0;
    open.id = 5;
    open.selected = 1;
    set.entries.push_back(open);
    CContourEntry rejected = set.entries[0];
    rejected.active = 0;
    rejected.id = 6;
    set.entries.push_back(rejected);
    return set;
}

/// Floats come back to the eight digits they are written with.
void expect_same(const CContourEntry& got, const CContourEntry& want)
{
    // The tolerance is relative above 1 and absolute below: 5e-5 for a coordinate of 500, 1e-7 for
    // one of 0.5.
    const auto near = [](float a, float b) { EXPECT_NEAR(a, b, 1e-7 * std::max(1.0f, std::fabs(b))); };
    // Ends this helper alone on a mismatch, before the loop could index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(got.segments.size(), want.segments.size());
    for (std::size_t k = 0; k < got.segments.size(); ++k) {
        const CContourSegment& a = got.segments[k];
        const CContourSegment& b = want.segments[k];
        // The first pair is spelled out because the list takes its element type from it; the
        // braced ones then convert.
        for (const auto& [u, v] : {std::pair(a.x1, b.x1),
                                   {a.y1, b.y1},
                                   {a.x2, b.x2},
                                   {a.y2, b.y2},
                                   {a.x3, b.x3},
                                   {a.y3, b.y3},
                                   {a.bulge, b.bulge},
                                   {a.R, b.R},
                                   {a.cx, b.cx},
                                   {a.cy, b.cy},
                                   {a.theta1, b.theta1},
                                   {a.theta2, b.theta2},
                                   {a.m_uvect[0], b.m_uvect[0]},
                                   {a.m_uvect[1], b.m_uvect[1]},
                                   {a.m_dx, b.m_dx},
                                   {a.m_dy, b.m_dy}})
            near(u, v);
    }
    near(got.area, want.area);
    EXPECT_EQ(std::tie(got.sign, got.interior, got.isClosed, got.id, got.selected, got.active, got.force,
                       got.hangerSpacing, got.hangerSize),
              std::tie(want.sign, want.interior, want.isClosed, want.id, want.selected, want.active, want.force,
                       want.hangerSpacing, want.hangerSize));
    // Compared with false and not with `want`, whose mark may be set: entry 4 of mixed_set is
    // marked and still reads back unmarked.
    EXPECT_FALSE(got.marked);
}

// Reads into a fresh set, so fields the text leaves out show their defaults. A wrong outcome is
// recorded without stopping, and the set is returned even when parsing was refused.
CContourSet parsed(std::string_view text, bool expect = true)
{
    CContourSet set;
    EXPECT_EQ(ParseContourDocument(set, text), expect) << text;
    return set;
}

// The RefWidth of 7 gives a test something to recognise when the fragment itself holds no
// contours.
std::string document(std::string_view contours)
{
    return "<OrvalestraContour><RefWidth>7</RefWidth>" + std::string(contours) + "</OrvalestraContour>";
}

TEST(ContourDocument, KeepsTheCuttableEntriesAndTheParameters)
{
    const CContourSet set = mixed_set();
    const std::string text = PrintContourDocument(set);
    // The terminating null is part of the returned string, and the parser is handed it along with
    // the text.
    ASSERT_EQ(text.back(), '\0');
    EXPECT_THAT(text, testing::StartsWith("<OrvalestraContour>\n    <type>3</type>\n"));
    EXPECT_THAT(text, testing::HasSubstr("<contours num=\"3\">"));

    const CContourSet back = parsed(text);
    // Entries 2, 3 and 6 are left out: the small closed square, the excluded interior and the
    // rejected copy. The others keep their order and ids, so positions 0, 1 and 2 here match 0, 3
    // and 4 in the set.
    EXPECT_THAT(ids(back), testing::ElementsAre(1, 4, 5));
    EXPECT_EQ(back.type, 3);
    EXPECT_EQ(back.RefWidth, 1000);
    EXPECT_EQ(back.RefHeight, 800);
    SContouringParams parameters = set.contouringData;
    // The parameters are compared exactly, so the expected threshold is the one rounded to eight
    // digits.
    parameters.Threshold = 0.12345679f;
    // The applied offset of 4 is not carried by the document and reads back as 0.
    parameters.AppliedOffset = 0;
    EXPECT_EQ(back.contouringData, parameters);
    expect_same(back.entries[0], set.entries[0]);
    expect_same(back.entries[1], set.entries[3]);
    expect_same(back.entries[2], set.entries[4]);
}

TEST(ContourDocument, IsTheSameUnderALocaleWithADecimalComma)
{
    const ov::test::TempDir folder;
    const Command compile{.program = "localedef", .arguments = {"-i", "de_DE", "-f", "ISO-8859-1", folder / "comma"}};
    ASSERT_EQ(run_captured(compile).exit_code, 0);
    // Points the C library at the folder just compiled into, so that setlocale finds "comma" by
    // name.
    const ov::test::ScopedEnv locales("LOCPATH", folder.path());
    const std::string before = PrintContourDocument(mixed_set());
    ASSERT_TRUE(std::setlocale(LC_ALL, "comma"));
    const std::string during = PrintContourDocument(mixed_set());
    // Parsed while the comma locale is still set: a reader that followed it would stop at the
    // point in -0.0625 and lose the fraction.
    const CContourSet back = parsed(before);
    // Restored before the checks, as the locale belongs to the whole process and would reach later
    // tests.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(during, before);
    EXPECT_FLOAT_EQ(back.contouringData.Offset, -0.0625f);
}

TEST(ContourDocument, RefusesWhatIsNoDocumentOrCountsNothing)
{
    EXPECT_FALSE(ParseContourDocument(*std::make_unique<CContourSet>(), ""));
    parsed("<OrvalestraContour>", false);
    parsed("<Other/>", false);
    parsed(document("<contours num=\"0\"/>"), false);
    parsed(document("<contours><ContourEntry/></contours>"), false);
    parsed(document("<contours num=\"1\"><ContourEntry><Segments num=\"x\"><Segment/></Segments></ContourEntry>"
                    "</contours>"),
           false);

    CContourSet empty;
    empty.contouringData.ExcludeInteriors = true;
    // Only the interior square, with interiors excluded: nothing is cuttable, and what is printed
    // for such a set is refused on reading.
    empty.entries = {mixed_set().entries[2]};
    parsed(PrintContourDocument(empty), false);

    // Leaving out the contours element altogether is accepted, unlike a count of 0, and gives the
    // parameters with an empty set.
    const CContourSet bare = parsed(document("<AssociatedContouringData><Dpi>127</Dpi></AssociatedContouringData>"));
    EXPECT_EQ(bare.count(), 0);
    EXPECT_EQ(bare.RefWidth, 7);
    EXPECT_FLOAT_EQ(bare.contouringData.Dpi, 127);
}

TEST(ContourDocument, ReadsNoMoreThanItsCountsAndSetsNothingAsideForThem)
{
    const CContourSet no_segments = parsed(document("<contours num=\"1\"><ContourEntry><area>5</area>"
                                                    "</ContourEntry></contours>"));
    ASSERT_EQ(no_segments.count(), 1);
    EXPECT_EQ(no_segments.entries[0].segmentCount(), 0);
    EXPECT_FLOAT_EQ(no_segments.entries[0].area, 5);
    // The value of an entry whose text names no force.
    EXPECT_EQ(no_segments.entries[0].force, -1);
    EXPECT_EQ(no_segments.CountCuttable(), 0);

    const std::string entry = "<ContourEntry><Segments num=\"1\"><Segment><x1>1</x1><m_uvects><m_uvect>0.5</m_uvect>"
                              "<m_uvect>0.25</m_uvect></m_uvects></Segment><Segment/></Segments></ContourEntry>";
    const CContourSet extra = parsed(document("<contours num=\"2\">" + entry + entry + entry + "</contours>"));
    // Two of the three entries are read, and one of each entry's two segments: the counts cut off
    // the surplus.
    ASSERT_EQ(extra.count(), 2);
    ASSERT_EQ(extra.entries[1].segmentCount(), 1);
    EXPECT_EQ(extra.entries[1].segments[0].x1, 1);
    EXPECT_EQ(extra.entries[1].segments[0].m_uvect[1], 0.25f);

    // Counts that no memory could hold are no reason to set any aside.
    const CContourSet claimed = parsed(document("<contours num=\"2147483647\">" + entry + "</contours>"));
    // A count above what is present is no error; the entries found are kept.
    EXPECT_EQ(claimed.count(), 1);
    // One more than a signed 32-bit integer holds, so the count itself is refused.
    parsed(document("<contours num=\"2147483648\">" + entry + "</contours>"), false);
}

} // namespace
} // namespace ov::app
