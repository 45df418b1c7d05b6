/*
 * Applies margin sets to a page and checks what is left of its width and length, and which margins
 * are reported. The table holds four sets, picked by roll or sheet and by borderless or not. The
 * variant for widths first asks whether the page's width may print borderless, and falls back to
 * the bordered set when it may not.
 */
#include "printing/core/printer_margins.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// Every set different, so that the chosen one shows.
constexpr MarginSet kTable[] = {
    {.left = 0.1, .right = 0.2, .top = 0.3, .bottom = 0.4},     // sheet
    {.left = 0.5, .right = 0.6, .top = 0.2, .bottom = 0.5},     // roll
    {.left = 0.01, .right = 0.02, .top = 0.03, .bottom = 0.04}, // sheet borderless
    {.left = 0, .right = 0, .top = 0.05, .bottom = 0.06},       // roll borderless
};

// The margins start at -1, which no set holds, so an untouched field differs from a margin written
// as 0.
struct Outcome {
    double width = 10, length = 20;
    PageMargins margins{-1, -1, -1, -1};
};

TEST(PrinterMargins, ChooseTheSetByRollAndBorderless)
{
    struct Case {
        bool roll, borderless;
        MarginSet set;
    };
    for (const Case& c : {Case{false, false, kTable[0]}, Case{true, false, kTable[1]}, Case{false, true, kTable[2]},
                          Case{true, true, kTable[3]}}) {
        // A fresh page for each case, since the call shrinks width and length in place.
        Outcome out;
        ApplyPrinterMargins(c.roll, kTable, {.borderless = c.borderless}, out.width, out.length, out.margins);
        // The sheet set leaves 10 - 0.1 - 0.2 = 9.7 by 20 - 0.3 - 0.4 = 19.3.
        EXPECT_DOUBLE_EQ(out.width, 10 - c.set.left - c.set.right);
        EXPECT_DOUBLE_EQ(out.length, 20 - c.set.top - c.set.bottom);
        EXPECT_EQ(out.margins.left, c.set.left);
        EXPECT_EQ(out.margins.top, c.set.top);
        EXPECT_EQ(out.margins.right, c.set.right);
        EXPECT_EQ(out.margins.bottom, c.set.bottom);
    }
}

TEST(PrinterMargins, CentredMarginsTakeTheBottomTwice)
{
    Outcome out;
    ApplyPrinterMargins(true, kTable, {.centre_margins = true}, out.width, out.length, out.margins);
    // The roll set has 0.2 at the top and 0.5 at the bottom; centring uses 0.5 at both ends, so 20
    // - 0.5 - 0.5 = 19.
    EXPECT_DOUBLE_EQ(out.length, 19.0);
    EXPECT_EQ(out.margins.top, 0.5);
    EXPECT_EQ(out.margins.bottom, 0.5);
}

TEST(PrinterMargins, MissingInputsChangeNothing)
{
    const WidthRange ranges[] = {{.from_in = 8, .to_in = 12}};
    Outcome out;
    // All the calls share one page, so a change made by any of them shows in the checks at the
    // end.
    ApplyPrinterMargins(false, {}, {}, out.width, out.length, out.margins);
    ApplyPrinterMarginsForWidth(false, {}, kTable, {}, out.width, out.length, out.margins);
    ApplyPrinterMarginsForWidth(false, ranges, {}, {}, out.width, out.length, out.margins);
    // A table without borderless sets.
    ApplyPrinterMargins(false, std::span(kTable, 2), {.borderless = true}, out.width, out.length, out.margins);
    EXPECT_EQ(out.width, 10);
    EXPECT_EQ(out.length, 20);
    EXPECT_EQ(out.margins.left, -1);
}

TEST(PrinterMargins, BorderlessByWidthRange)
{
    // Both ends belong to a range: 10 closes the first, and 24 is a range of a single width. 12
    // lies in neither, and passes only with os_driver set.
    const WidthRange ranges[] = {{.from_in = 8, .to_in = 10}, {.from_in = 24, .to_in = 24}};
    struct Case {
        double width;
        MarginFlags flags;
        bool borderless;
    };
    const Case cases[] = {
        {10, {.borderless = true}, true},
        {24, {.borderless = true}, true},
        {12, {.borderless = true}, false},
        {10, {.borderless = false}, false},
        {12, {.borderless = true, .os_driver = true}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsBorderlessWidth(ranges, c.width, c.flags), c.borderless) << c.width;
        Outcome out{.width = c.width};
        ApplyPrinterMarginsForWidth(false, ranges, kTable, c.flags, out.width, out.length, out.margins);
        // The left margin alone tells the sets apart: 0.01 borderless, 0.1 with borders.
        EXPECT_EQ(out.margins.left, c.borderless ? kTable[2].left : kTable[0].left) << c.width;
    }
}

TEST(PrinterMargins, DriverPrinterBit)
{
    EXPECT_TRUE(IsOSDriverPrinter(0x10000000));
    // This word and the next differ only in 0x10000000, so the other bits have no say.
    EXPECT_TRUE(IsOSDriverPrinter(0x16303E05));
    EXPECT_FALSE(IsOSDriverPrinter(0x06303E05));
}

} // namespace
} // namespace ov::app
