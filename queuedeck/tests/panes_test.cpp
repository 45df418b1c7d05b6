// What the panes make of the worker's data: preview placement, log colours and the saved-jobs filter.
#include "queuedeck/filter_dialog.h"
#include "queuedeck/log_lines.h"
#include "queuedeck/preview_frame.h"

#include <gmock/gmock.h>

namespace ov::queuedeck {
namespace {

// A preview is shrunk to fit but not enlarged. The 50 by 20 image keeps its size in the 200 by 100
// frame, so its left edge is (200 - 50) / 2 = 75 and its top is (100 - 20) / 2 = 40.
TEST(Preview, FitsWithoutEnlargingAndStaysCentred)
{
    const QRect frame(0, 0, 200, 100);
    EXPECT_EQ(preview_rectangle({50, 20}, frame), QRect(75, 40, 50, 20));
    // Twice as wide and as high as the frame: half size, with bands above and below.
    EXPECT_EQ(preview_rectangle({400, 100}, frame), QRect(0, 25, 200, 50));
    // Here the height is the limit: 300 becomes 100, so the width of 100 becomes 33. The spare 167
    // pixels put the left edge at 83, with the half pixel dropped.
    EXPECT_EQ(preview_rectangle({100, 300}, frame), QRect(83, 0, 33, 100));
}

TEST(Log, ErrorsAreRedAndUnderlinedStartsAndEndsBlue)
{
    // The text mixes three line endings and holds an empty line. Four entries are expected, so
    // neither the doubled carriage return nor the empty line may produce one.
    const std::vector<LogLine> lines =
        log_lines("Job started\r\r\nError: no paper\r\n\r\nplain\nfinished with an error\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].colour, QColor(102, 204, 255));
    EXPECT_FALSE(lines[0].underlined);
    EXPECT_EQ(lines[1].colour, QColor(255, 0, 0));
    EXPECT_TRUE(lines[1].underlined);
    EXPECT_EQ(lines[2].colour, QColor(192, 192, 192));
    EXPECT_TRUE(lines[3].underlined) << "a line with both words is an error line";
}

TEST(Filter, EachSyntaxMatchesAsItSays)
{
    struct Case {
        QString pattern;
        PatternSyntax syntax;
        bool case_sensitive;
        QString text;
        bool matches;
    };
    // The pairs differ in one thing at a time. A wildcard must match from the start of the text,
    // while a fixed string takes the star literally and may be found anywhere in it.
    const Case cases[] = {
        {"a*", PatternSyntax::Wildcard, true, "abc", true},
        {"a*", PatternSyntax::Wildcard, true, "bac", false},
        {"a*", PatternSyntax::FixedString, true, "abc", false},
        {"a*", PatternSyntax::FixedString, true, "xa*y", true},
        {"ABC", PatternSyntax::RegularExpression, false, "xabc", true},
        {"ABC", PatternSyntax::RegularExpression, true, "xabc", false},
        {"", PatternSyntax::Wildcard, true, "anything", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filter_expression(c.pattern, c.syntax, c.case_sensitive).match(c.text).hasMatch(), c.matches)
            << c.pattern.toStdString() << " on " << c.text.toStdString();
}

} // namespace
} // namespace ov::queuedeck
