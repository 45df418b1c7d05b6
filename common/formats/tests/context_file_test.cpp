/*
 * Tests the saved printer context, in which the names come before the driver settings, and the hex
 * text, in which the settings come first. Files are built by hand with lengths that may be untrue,
 * to show which the reader refuses. Then a context goes through the real writer and back.
 */
#include "formats/byte_io.h"
#include "formats/printer_context.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

/// A context file by the layout: two counted names, then the counted driver settings.
Bytes context_file(std::uint32_t first_length, std::u16string name, const Bytes& settings)
{
    ByteWriter out(std::endian::little);
    // The length is in bytes and written as given, so a test can make it differ from the name.
    out.u32(first_length);
    for (const char16_t unit : name)
        out.u16(unit);
    // The second name is "P" with its terminator: two units, four bytes.
    out.u32(4).u16(u'P').u16(0);
    out.u32(static_cast<std::uint32_t>(settings.size())).bytes(settings);
    return out.take();
}

TEST(ContextFile, ANameOfUpTo512BytesIsReadAndLongerOrEmptyOnesAreRefused)
{
    const Bytes settings = encode_driver_settings({}, {});
    // With its terminator this makes 256 units, or 512 bytes, the longest allowed.
    std::u16string longest(255, u'q');
    longest.push_back(0);
    EXPECT_EQ(decode_context_file(context_file(512, longest, settings)).printer_name, std::u16string(255, u'q'));
    EXPECT_THROW(decode_context_file(context_file(0, u"", settings)), StreamError);
    std::u16string too_long(256, u'q');
    too_long.push_back(0);
    EXPECT_THROW(decode_context_file(context_file(514, too_long, settings)), StreamError);
    // An odd length would end in the middle of a unit.
    Bytes odd = context_file(513, longest, settings);
    EXPECT_THROW(decode_context_file(odd), StreamError);
    EXPECT_THROW(decode_context_file(context_file(4, u"AB", settings)), StreamError) << "no terminator";
    // Driver settings that claim more than the file's length gives them.
    Bytes cut = context_file(4, std::u16string(u"A\0", 2), settings);
    cut.resize(cut.size() - 10);
    EXPECT_THROW(decode_context_file(cut), StreamError);
    const std::u16string name(u"A\0", 2);
    EXPECT_THROW(decode_context_file(context_file(4, name, {})), StreamError) << "no driver settings";
    const Bytes short_settings(settings.begin(), settings.end() - 1);
    EXPECT_THROW(decode_context_file(context_file(4, name, short_settings)), StreamError)
        << "fewer bytes than dmSize and dmDriverExtra say";
}

TEST(ContextFile, WritesNamesFirstAndTheBlockWritesTheDriverSettingsFirst)
{
    const Bytes settings = encode_driver_settings({.dmPaperSize = 9}, {});
    ASSERT_EQ(settings.size(), 220u);
    CPrinterContext context(u"Q", u"usb://x", settings);
    const PrinterContextBlock read = decode_context_file(encode_context_file(context));
    EXPECT_EQ(read.printer_name, u"Q");
    EXPECT_EQ(read.output_port, u"usb://x");
    EXPECT_EQ(read.driver_settings, settings);

    CPrinterContext six(u"Q", u"LPT1:x", encode_driver_settings({.dmDeviceName = u"Z"}, {}));
    const std::string& text = six.ToHexText();
    // Two digits a byte: settings, two length words, "Q" and "LPT1:x" with their terminators.
    EXPECT_EQ(text.size(), 2u * (220 + 8 + 4 + 14));
    // The first byte of the settings is that of the device name, 'Z' (0x5A): low half first.
    EXPECT_EQ(text.substr(0, 2), "A5");
}

} // namespace
} // namespace ov
