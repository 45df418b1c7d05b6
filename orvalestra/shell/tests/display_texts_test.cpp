/*
 * Checks the wording of byte sizes, the suffix of each display unit, and the byte limits of text
 * handed to translation.
 */
#include "shell/records/display_texts.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(DisplayTexts, ByteSizes)
{
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 bytes"},           {1, "1 byte"},          {1023, "1023 bytes"},  {-5, "-5 bytes"},
        {1024, "1 KiB"},          {2047, "1 KiB"},        {2048, "2 KiBs"},      {1572864, "1 MiB"},
        {3145728, "3.0 MiBs"},    {3407872, "3.3 MiBs"},  {1610612736, "1 GiB"}, {2147483648, "2.0 GiBs"},
        {5905580032, "5.5 GiBs"}, {1048575, "1023 KiBs"},
    };
    // Below two units the count is cut and the name singular: 2047 is "1 KiB" and 1.5 MiB is "1
    // MiB". From two on, MiB and GiB show one decimal, so 3.25 MiB reads 3.3, whereas KiB stays
    // whole.
    for (const Case& c : cases)
        EXPECT_EQ(FormatByteSize(c.bytes), c.text) << c.bytes;
}

TEST(DisplayTexts, UnitSuffixes)
{
    EXPECT_EQ(UnitSuffix(DisplayUnit::Inches), "\"");
    EXPECT_EQ(UnitSuffix(DisplayUnit::Centimetres), "cm");
    EXPECT_EQ(UnitSuffix(DisplayUnit{2}), "");
}

TEST(DisplayTexts, EightBitLengthCountsBytes)
{
    // Three characters of one, two and three bytes in UTF-8.
    EXPECT_EQ(Local8BitLength(QString::fromUtf8("a\xC3\xA9\xE2\x82\xAC")), 6);
    // Untranslated texts come back whole; a long one through its first 255 bytes.
    EXPECT_EQ(TranslateText("Perceptual"), "Perceptual");
    EXPECT_EQ(TranslateText(QString(300, 'x')), QString(255, 'x'));
}

} // namespace
} // namespace ov::app
