/*
 * Checks how contouring settings are written to XML, read back and copied, and how the smallest
 * contour area follows from them. The helpers written and read form the two halves of a round
 * trip: one wraps the settings in a P element, the other parses such text onto a starting object.
 * AppliedOffset is not written, and copying the parameters does not carry the traced size across.
 */
#include "shell/core/contouring_data.h"

#include <gmock/gmock.h>
#include <tinyxml2.h>

namespace ov::app {
namespace {

std::string written(const SContouringData& data)
{
    tinyxml2::XMLPrinter printer;
    // WriteXml adds only the ten child elements, so P supplies the single root that read parses
    // from.
    printer.OpenElement("P");
    data.WriteXml(printer);
    printer.CloseElement();
    return printer.CStr();
}

std::string without_layout(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\n' || c == ' '; });
    return text;
}

// The passed data is the starting point: an element missing from the XML leaves its member as it
// was.
SContouringData read(const std::string& xml, SContouringData data = {})
{
    tinyxml2::XMLDocument document;
    EXPECT_EQ(document.Parse(xml.c_str()), tinyxml2::XML_SUCCESS);
    EXPECT_TRUE(data.ReadXml(*document.RootElement()));
    return data;
}

TEST(ContouringData, DefaultsGiveTheSmallestAreaOfAOneInchCircle)
{
    SContouringData data;
    // At the default Dpi of 64 the radius is 32 pixels, and pi * 32 * 32 is 3216.99; at 40 it is
    // 20 pixels, giving 1256.64.
    EXPECT_NEAR(data.MinimalContourArea(), 3216.99, 0.01);
    EXPECT_EQ(data.Flags, 8);
    EXPECT_FLOAT_EQ(data.Threshold, 0.95f);
    // Traced at a picture's own 40 pixels an inch, an inch is 40 raster pixels whatever the detail asked.
    data.TracedPixelsPerInch = 40;
    EXPECT_NEAR(data.MinimalContourArea(), 1256.64, 0.01);
}

TEST(ContouringData, WritesTenElementsInTheirOrder)
{
    SContouringData data;
    data.IsWrap = true;
    data.Threshold = 0.123456789f;
    data.Offset = -1e-7f;
    data.ContourWidth = 500;
    data.AppliedOffset = 12;
    EXPECT_EQ(without_layout(written(data)),
              "<P><MinimalContourDiameter>1</MinimalContourDiameter><IsWrap>true</IsWrap>"
              "<ExcludeInteriors>false</ExcludeInteriors><Flags>8</Flags>"
              "<Threshold>0.12345679</Threshold><Dpi>64</Dpi><Notch>0</Notch>"
              "<Offset>-1e-07</Offset><ContourWidth>500</ContourWidth>"
              "<ContourHeight>0</ContourHeight></P>");
}

TEST(ContouringData, ReadsWhatIsThereAndLeavesTheRest)
{
    SContouringData before;
    before.IsWrap = true;
    before.Dpi = 127;
    before.AppliedOffset = 7;
    EXPECT_EQ(read("<P/>", before), before);

    struct Case {
        const char* xml;
        bool wrap;
        float dpi;
        int width;
    };
    // An absent element keeps the value from before, but one that is present and unreadable
    // overwrites it with zero: an empty Dpi and "two" both give 0, and "6x" gives 0 rather than 6.
    // Blanks around 640 do no harm. The word true counts in any letter case, while 1 reads as
    // false.
    for (const Case& c :
         {Case{"<P><IsWrap>trUE</IsWrap></P>", true, 127, 0}, Case{"<P><IsWrap>1</IsWrap><Dpi/></P>", false, 0, 0},
          Case{"<P><Dpi>two</Dpi><ContourWidth> 640 </ContourWidth></P>", true, 0, 640},
          Case{"<P><Dpi>2.54e2</Dpi><ContourWidth>6x</ContourWidth></P>", true, 254, 0}}) {
        SCOPED_TRACE(c.xml);
        const SContouringData got = read(c.xml, before);
        EXPECT_EQ(got.IsWrap, c.wrap);
        EXPECT_FLOAT_EQ(got.Dpi, c.dpi);
        EXPECT_EQ(got.ContourWidth, c.width);
        EXPECT_EQ(got.AppliedOffset, 7);
    }

    SContouringData all;
    all.ExcludeInteriors = true;
    all.Flags = -3;
    all.Notch = 0.0625f;
    all.MinimalContourDiameter = 0.333333343f;
    all.ContourHeight = 99;
    EXPECT_EQ(read(written(all)), all);
}

TEST(ContouringData, CopyParametersKeepsTheTracedSize)
{
    SContouringData from;
    from.IsWrap = true;
    from.Offset = 0.25f;
    from.ContourWidth = 500;
    from.ContourHeight = 400;
    from.AppliedOffset = 3;
    from.TracedPixelsPerInch = 40;
    SContouringData to;
    to.CopyParameters(from);
    EXPECT_TRUE(to.IsWrap);
    EXPECT_FLOAT_EQ(to.Offset, 0.25f);
    EXPECT_EQ(to.ContourWidth, 0);
    EXPECT_EQ(to.ContourHeight, 0);
    EXPECT_EQ(to.AppliedOffset, 0);
    EXPECT_EQ(to.TracedPixelsPerInch, 0);
}

} // namespace
} // namespace ov::app
