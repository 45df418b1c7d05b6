/*
 * Pins down the binary form of driver settings and of the printer context that wraps them, then
 * the option list and UTF-16 conversions used with them. Several tests build a settings block with
 * settings_block, hand it to CPrinterContext and read the result back through ByteReader or the
 * decode functions. Because offsets and sizes are written out as numbers, a layout change fails
 * here even if encoder and decoder change together.
 */
#include "formats/byte_io.h"
#include "formats/printer_context.h"
#include "formats/text_codecs.h"
#include "formats/utf16.h"

#include <gmock/gmock.h>

namespace ov {
namespace {

using testing::ElementsAre;

// The result is 220 bytes of settings followed by private_size filler bytes, so
// settings_block(1000) has 1220. The filler is nonzero, which keeps private bytes distinct from
// zeroed fields.
Bytes settings_block(std::size_t private_size, std::int16_t paper_width = 0)
{
    DriverSettings settings;
    settings.dmDeviceName = u"Photo Printer";
    settings.dmPaperWidth = paper_width;
    return encode_driver_settings(settings, Bytes(private_size, 0xA5));
}

TEST(PrinterContext, BlockHoldsSettingsThenCountedNames)
{
    CPrinterContext context(u"P1", u"USB001", settings_block(1000));
    ASSERT_EQ(context.driver_settings().size(), 1220u);

    const Bytes block = context.ToBlock();
    // 1220 bytes of settings, then 4 + 6 for "P1" and 4 + 14 for "USB001". Each count is in bytes
    // and includes the closing zero character: 3 units make 6, 7 units make 14.
    ASSERT_EQ(block.size(), 1248u);
    ByteReader in(block, std::endian::little);
    in.seek(1220);
    EXPECT_EQ(in.u32(), 6u);
    EXPECT_THAT(in.array<std::uint16_t>(3), ElementsAre(u'P', u'1', 0));
    EXPECT_EQ(in.u32(), 14u);
    EXPECT_THAT(in.array<std::uint16_t>(7), ElementsAre(u'U', u'S', u'B', u'0', u'0', u'1', 0));

    // ToHexText has to run before text_form is read, since that text stays empty until then. Two
    // digits per byte turn 1248 into 2496.
    EXPECT_EQ(context.ToHexText().size(), 2496u);
    EXPECT_EQ(context.text_form(), encode_hex(block));
    // Digit 2440 is byte 1220, the low byte of the first name's count. Its value 0x06 appears as
    // "60", so the low half of a byte is written before the high half.
    EXPECT_EQ(context.text_form().substr(2440, 8), "60000000");

    const PrinterContextBlock back = decode_printer_context_block(*decode_hex(context.text_form()));
    EXPECT_EQ(back.driver_settings, context.driver_settings());
    EXPECT_EQ(back.printer_name, u"P1");
    EXPECT_EQ(back.output_port, u"USB001");
}

TEST(PrinterContext, DriverSettingsKeepTheirPublicLayout)
{
    DriverSettings settings;
    // The last character lies outside the 16-bit range and takes two UTF-16 units, so the name
    // fills 8 of the field's units.
    settings.dmDeviceName = u"Größe 𝄞";
    settings.dmSpecVersion = 0x0401;
    settings.dmFields = 0x0000800F;
    settings.dmOrientation = 2;
    settings.dmPaperSize = 256;
    settings.dmPaperLength = 2794;
    settings.dmPaperWidth = 2159;
    settings.dmCopies = 3;
    settings.dmPrintQuality = -4;
    settings.dmCollate = 1;
    settings.dmFormName = u"Letter";
    settings.dmICMIntent = 3;
    settings.dmMediaType = 0x100;
    settings.dmPanningHeight = 0xDEADBEEF;
    const Bytes private_bytes = encode_cups_options({{"media", "Letter"}, {"print-quality", "5"}});
    const Bytes block = encode_driver_settings(settings, private_bytes);

    ASSERT_EQ(block.size(), 220 + private_bytes.size());
    ByteReader in(block, std::endian::little);
    EXPECT_EQ(in.u16(), u'G');
    // The device name takes 64 bytes, so the two size words stand at 68 and 70: the fixed part,
    // 220, and then the length of the private bytes behind it.
    in.seek(68);
    EXPECT_EQ(in.u16(), 220);
    EXPECT_EQ(in.u16(), private_bytes.size());
    EXPECT_EQ(in.u32(), 0x800Fu);
    EXPECT_EQ(in.i16(), 2);
    EXPECT_EQ(in.i16(), 256);
    EXPECT_EQ(in.i16(), 2794);
    EXPECT_EQ(in.i16(), 2159);
    in.seek(86);
    EXPECT_EQ(in.i16(), 3);
    in.seek(90);
    EXPECT_EQ(in.i16(), -4);
    in.seek(100);
    EXPECT_EQ(in.i16(), 1);
    // No seek is needed: the form name starts at 102, directly behind the two bytes of dmCollate
    // at 100.
    EXPECT_EQ(in.u16(), u'L');
    in.seek(192);
    EXPECT_EQ(in.u32(), 3u);
    EXPECT_EQ(in.u32(), 0x100u);
    in.seek(216);
    EXPECT_EQ(in.u32(), 0xDEADBEEFu);

    // The encoder writes the private length into the block itself, so the decoded settings carry
    // it. The source struct needs the same value before the two can compare equal.
    settings.dmDriverExtra = static_cast<std::uint16_t>(private_bytes.size());
    EXPECT_EQ(decode_driver_settings(block), settings);
    EXPECT_THAT(decode_cups_options(driver_private_bytes(block)),
                ElementsAre(CupsOption{"media", "Letter"}, CupsOption{"print-quality", "5"}));
}

TEST(PrinterContext, NamesAreCutToTheirFields)
{
    DriverSettings settings;
    settings.dmDeviceName = std::u16string(40, u'x');
    // The field has 32 units and the last stays zero, so 40 characters shrink to 31.
    EXPECT_EQ(decode_driver_settings(encode_driver_settings(settings, {})).dmDeviceName, std::u16string(31, u'x'));

    CPrinterContext context(std::u16string(300, u'n'), u"port", settings_block(0));
    EXPECT_EQ(context.printer_name().size(), 255u);
    // The printer name is cut to 255 units plus a zero, 512 bytes. "port" takes 5 units, 10 bytes.
    EXPECT_EQ(context.ToBlock().size(), 220 + 4 + 512 + 4 + 10u);
}

// Inches become tenths of a millimetre, 254 to the inch: 8.5 gives 2159 and 11 gives 2794. A
// length of 400 inches would be 101600, which a 16-bit field can't hold, so it stops at 32767. A
// width that is already nonzero, such as 3300, wins over the requested one, while the length is
// replaced regardless.
TEST(PrinterContext, CustomPaperSizeKeepsAWidthAlreadySet)
{
    struct Case {
        std::int16_t width_before;
        double width_in, length_in;
        std::int16_t width_after, length_after;
    };
    for (const Case& c :
         {Case{0, 8.5, 11.0, 2159, 2794}, Case{3300, 8.5, 11.0, 3300, 2794}, Case{0, 44.0, 400.0, 11176, 32767}}) {
        SCOPED_TRACE(c.length_in);
        Bytes block = settings_block(16, c.width_before);
        // Offset 78 is the low byte of dmPaperSize. Starting from 9 proves that SetCustomPaperSize
        // resets the field to 0.
        block[78] = 9;
        CPrinterContext context(u"P", u"Q", block);
        context.SetCustomPaperSize(c.width_in, c.length_in);
        const DriverSettings settings = decode_driver_settings(context.driver_settings());
        EXPECT_EQ(settings.dmPaperWidth, c.width_after);
        EXPECT_EQ(settings.dmPaperLength, c.length_after);
        EXPECT_EQ(settings.dmPaperSize, 0);
        // 0xE is 2 + 4 + 8, the flags for paper size, length and width.
        EXPECT_EQ(settings.dmFields, 0xEu);
        EXPECT_EQ(driver_private_bytes(context.driver_settings()).size(), 16u);
    }
}

TEST(PrinterContext, FreshContextHasOneCopyAndNothingReported)
{
    CPrinterContext context(u"P", u"Q", settings_block(0));
    EXPECT_EQ(context.capabilities, PrinterCapabilities{});
    EXPECT_EQ(context.capabilities.copies, 1);
    EXPECT_TRUE(context.text_form().empty());

    context.capabilities.paper_names = {u"A4", u"Letter"};
    context.capabilities.resolutions = {{360, 360}};
    context.capabilities.colour_profile_path = u"photo.icc";
    context.capabilities.max_paper_width = 4400;
    // FreeBuffers empties the lists and the profile path but leaves plain numbers such as
    // max_paper_width as they were.
    context.FreeBuffers();
    EXPECT_TRUE(context.capabilities.paper_names.empty());
    EXPECT_TRUE(context.capabilities.resolutions.empty());
    EXPECT_TRUE(context.capabilities.colour_profile_path.empty());
    EXPECT_EQ(context.capabilities.max_paper_width, 4400u);
}

TEST(PrinterContext, RefusesBlocksShorterThanTheySay)
{
    Bytes settings = settings_block(10);
    // The block is 220 + 10 bytes long, so 225 cuts into the private part and 60 into the fixed
    // part.
    EXPECT_THROW(CPrinterContext(u"P", u"Q", ByteView(settings).first(225)), StreamError);
    EXPECT_THROW(decode_driver_settings(ByteView(settings).first(60)), StreamError);

    const Bytes block = CPrinterContext(u"P", u"Q", settings).ToBlock();
    EXPECT_THROW(decode_printer_context_block(ByteView(block).first(block.size() - 1)), StreamError);
    Bytes odd = block;
    // Byte 230 starts the printer name's count. Five bytes can't hold whole UTF-16 units.
    odd[230] = 5;
    EXPECT_THROW(decode_printer_context_block(odd), StreamError);
    Bytes huge = block;
    // Byte 233 is the count's high byte, so the name now claims more than four billion bytes.
    huge[233] = 0xFF;
    EXPECT_THROW(decode_printer_context_block(huge), StreamError);
}

TEST(PrinterContext, OptionsWithoutANameOrValueSignArePassedOver)
{
    // The length 21 is given because the text contains zero bytes, at which a plain C string would
    // end. The first equals sign splits an entry, so "b=x=y" has the value "x=y", and the last
    // entry needs no closing zero.
    const std::string text = std::string("a=1\0=2\0junk\0\0b=x=y\0c=", 21);
    EXPECT_THAT(decode_cups_options(bytes_of(text)),
                ElementsAre(CupsOption{"a", "1"}, CupsOption{"b", "x=y"}, CupsOption{"c", ""}));
}

TEST(Utf16, ConvertsBothWaysAndReplacesWhatIsNoText)
{
    EXPECT_EQ(utf16_from_utf8("Größe 𝄞"), u"Größe 𝄞");
    EXPECT_EQ(utf8_from_utf16(u"Größe 𝄞"), "Größe 𝄞");
    // The literal is split because "\xAFb" would read the b as another hex digit. Each broken
    // sequence of two bytes becomes one replacement character.
    EXPECT_EQ(utf16_from_utf8("a\xC0\xAF"
                              "b\xE2\x82"),
              u"a\uFFFDb\uFFFD");
    EXPECT_EQ(utf8_from_utf16(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\uFFFDb");
}

} // namespace
} // namespace ov
