/*
 * Covers what a relay port does with a page: the fixed-size binary header, the job description
 * made from it, the option lines and the message that carries a file path. letter_page supplies a
 * valid header, and tests change single fields of it to reach one rule at a time. Descriptions are
 * checked both as raw CR LF lines and through JobText, which looks values up by keyword.
 */
#include "formats/byte_io.h"
#include "formats/job_text.h"
#include "formats/option_file.h"
#include "formats/relay_port.h"
#include "platform/host.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace ov;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The geometry must agree with itself: 10 pixels of 3 bytes give a stride of 30, and 20 rows give
// a page size of 600. A test that changes the stride has to change page_size with it, or a
// different check may fail.
RelayPortHeader letter_page()
{
    return {.page_size = 30 * 20,
            .row_stride = 30,
            .width = 10,
            .height = 20,
            .media_width_in = 8.5f,
            .media_height_in = 11,
            .page_width_in = 8,
            .page_height_in = 10.5f,
            .left_offset_in = 0.25f,
            .top_offset_in = 0.25f,
            .image_resolution = 300,
            .print_resolution = 720,
            .output_profile = "Printer.icc",
            .target_host = "studio",
            .media_name = "Premium Luster Photo",
            .ink_set = 2,
            .media_type = 1,
            .printer_type = 0x3E05,
            .paper_source = 3};
}

// The final CR LF adds no empty entry, because the loop ends once start reaches the end of the
// text. The sizes checked below therefore count real lines.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, text.npos) << "a line without CR LF";
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace

TEST(RelayHeader, KeepsEveryFieldAtItsOffset)
{
    RelayPortHeader header = letter_page();
    header.proofer_profile = "Proof é.icc";
    header.folder_mode = 1;
    header.open_in_layout = 1;
    const Bytes bytes = encode_relay_header(header);
    ASSERT_EQ(bytes.size(), kRelayHeaderSize);
    ByteReader in(bytes, std::endian::little);
    // The header opens with its own size, 3808, and then a fixed marker.
    EXPECT_EQ(in.u32(), 3808u);
    EXPECT_EQ(in.u32(), 0x89ABCDEFu);
    in.seek(28);
    EXPECT_EQ(in.i32(), -1);
    in.seek(72);
    EXPECT_EQ(in.f32(), 720.f);
    // The target host is 15 UTF-16 characters at 2680, the profiles 260 each from 80.
    in.seek(2680);
    EXPECT_EQ(in.u16(), u's');
    // The second profile field starts at 80 + 260 * 2 = 600. The accented letter has index 6 in
    // "Proof é.icc", so it sits at 612 and takes one unit there, although it needs two bytes in
    // UTF-8.
    in.seek(600 + 6 * 2);
    EXPECT_EQ(in.u16(), 0xE9);
    in.seek(3800);
    EXPECT_EQ(in.i32(), 1);
    EXPECT_EQ(decode_relay_header(bytes), header);
}

TEST(RelayHeader, RefusesGeometryThatCannotBeCut)
{
    // Each entry breaks one rule and names a word its message must contain. The two stride cases
    // also adjust page_size, to 0 and 580, so that it still equals stride times height and the
    // stride itself is at fault. In the last case 1e7 inches at 720 dpi would be 7.2e9 dots,
    // beyond 32 bits.
    const struct {
        const char* what;
        void (*change)(RelayPortHeader&);
        const char* message;
    } cases[] = {
        {"stride 0", [](RelayPortHeader& h) { h.row_stride = 0, h.page_size = 0; }, "stride"},
        {"stride below 3 x width", [](RelayPortHeader& h) { h.row_stride = 29, h.page_size = 29 * 20; }, "stride"},
        {"width 2^31", [](RelayPortHeader& h) { h.width = 1u << 31; }, "stride"},
        {"no height", [](RelayPortHeader& h) { h.height = 0; }, "no pixels"},
        {"page size off", [](RelayPortHeader& h) { h.page_size += 1; }, "page size"},
        {"NaN resolution", [](RelayPortHeader& h) { h.image_resolution = std::numeric_limits<float>::quiet_NaN(); },
         "resolution"},
        {"negative print resolution", [](RelayPortHeader& h) { h.print_resolution = -720; }, "resolution"},
        {"infinite offset", [](RelayPortHeader& h) { h.left_offset_in = INFINITY; }, "offsets"},
        {"zero media", [](RelayPortHeader& h) { h.media_height_in = 0; }, "size"},
        {"dots past 32 bits", [](RelayPortHeader& h) { h.media_width_in = 1e7f; }, "32 bits"},
    };
    for (const auto& c : cases) {
        RelayPortHeader header = letter_page();
        c.change(header);
        try {
            // Encoding accepts the bad values, so the refusal comes from decoding. An exception of
            // another type isn't caught here and fails the test.
            decode_relay_header(encode_relay_header(header));
            ADD_FAILURE() << c.what << " was taken";
        } catch (const RelayHeaderError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
        }
    }
}

TEST(RelayHeader, IsKnownByItsFirst32Bytes)
{
    Bytes bytes = encode_relay_header(letter_page());
    // The last field needed for recognition is the -1 at offset 28, which ends at byte 32. That is
    // why 31 bytes aren't enough, and why clearing byte 28 spoils the match.
    EXPECT_TRUE(starts_relay_header(ByteView(bytes).first(32)));
    EXPECT_FALSE(starts_relay_header(ByteView(bytes).first(31)));
    bytes[28] = 0;
    EXPECT_FALSE(starts_relay_header(bytes));
}

TEST(RelayNumbers, ShowEightDigitsAndAlwaysAPoint)
{
    // Whole numbers keep a bare point, as in "11.". Limiting the text to eight significant digits
    // also hides float rounding: 11.69f is about 11.6899996 as a double but shows as "11.69".
    const std::pair<double, const char*> cases[] = {
        {8.5, "8.5"}, {11, "11."}, {0, "0."}, {0.25, "0.25"}, {11.69f, "11.69"}, {1.0 / 3, "0.33333333"}, {44, "44."}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(relay_number(value), text) << value;
}

TEST(RelayDescription, HoldsTheLinesOfOnePictureInOrder)
{
    RelayPortHeader header = letter_page();
    // A negative left offset moves the page to the right on the medium, which gives POSITION and
    // TILEX something other than zero to show.
    header.left_offset_in = -0.5f;
    const std::vector<std::string> lines = lines_of(relay_job_description(header, "page 1 - Doc", "studio", "/x.tif"));
    EXPECT_EQ(lines.size(), 42u);
    // PRINTER TYPE is 0x3E05 in decimal, and DPI comes from print_resolution, not from the image's
    // 300.
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 14),
                ElementsAre("JOBNAME:page 1 - Doc", "HOSTNAME:studio", "IMAGES:1", "COPIES:1", "PRINTER TYPE:15877",
                            "MEDIA TYPE:1", "INKEDAREA:0", "PAPERSRC:3", "PAGES:1", "PAGE: 0 0 8. 10.5",
                            "MEDIA SIZE:-2", "CUSTOM SIZE:8.5 11.", "INKSET: 2", "DPI: 720"));
    const JobText text(relay_job_description(header, "page 1 - Doc", "studio", "/x.tif"));
    // The result of find_keyword is dereferenced unchecked, so use this for keywords that are
    // present; absent ones are tested directly below. Values keep the blank after the colon, which
    // some keywords have and others don't.
    const auto value = [&](std::string_view keyword) { return std::string(text.value(*text.find_keyword(keyword))); };
    EXPECT_EQ(value("CUTSHEET"), " 1");
    EXPECT_EQ(value("MEDIANAME"), "Premium Luster Photo");
    EXPECT_EQ(value("FILENAME"), "/x.tif");
    // 0.5 inch at 720 dpi to the right; 8 x 10.5 inches of the page lie on the medium.
    EXPECT_EQ(value("POSITION"), " 360 0 5760 7560");
    EXPECT_EQ(value("TILEX"), " 0.5");
    EXPECT_EQ(value("TILEDWIDTH"), " 8.");
    EXPECT_EQ(value("TILEIMGHEIGHT"), " 10.5");
    EXPECT_FALSE(text.find_keyword("ICCPROOFERPROFILE"));
    EXPECT_FALSE(text.find_keyword("INPUTPROFILE"));
    EXPECT_EQ(lines.back(), "INKREDUCTION: 100 100 100 100 100 100 100 100");
}

TEST(RelayDescription, WritesProfileLinesOnlyForProfilesThatAreNamed)
{
    RelayPortHeader header = letter_page();
    header.media_name.clear();
    // An empty media name drops its line, 42 - 1 = 41. The two profiles named below add six lines
    // between them, which makes 47.
    EXPECT_EQ(lines_of(relay_job_description(header, "j", "h", "f")).size(), 41u);
    header.proofer_profile = "Proof.icc";
    header.input_profile = "sRGB.icc";
    header.input_intent = 3;
    const JobText text(relay_job_description(header, "j", "h", "f"));
    EXPECT_EQ(text.size(), 47u);
    EXPECT_EQ(text.value(*text.find_keyword("ICCBITMAPRGBINTENT")), "3");
    EXPECT_EQ(text.value(*text.find_keyword("ICCPROOFERPROFILE")), "Proof.icc");
}

TEST(RelayDescription, KeepsAHostileTitleOnOneLine)
{
    const std::string title = "a \"b\" ../$(rm -rf x)\nMEDIANAME:evil\r";
    const std::string name = relay_job_name(1, title);
    // Line feed and carriage return each become a blank, while quotes and shell characters stay.
    // The "MEDIANAME:evil" part thus remains inside the JOBNAME line and can't become a keyword of
    // its own.
    EXPECT_EQ(name, "page 1 - a \"b\" ../$(rm -rf x) MEDIANAME:evil ");
    const JobText text(relay_job_description(letter_page(), name, "h", "f"));
    EXPECT_EQ(text.find_all("JOBNAME").size(), 1u);
    EXPECT_EQ(text.find_all("MEDIANAME").size(), 1u);
    const std::string options = relay_option_lines(name, "h", 0);
    // Nine is the fixed number of option lines: J, h, u, H, U, t, T and two O lines.
    EXPECT_EQ(std::count(options.begin(), options.end(), '\n'), 9);
}

TEST(RelayOptionLines, SayWhoAndWhenOnce)
{
    const std::string text = relay_option_lines("page 2 - Doc", "studio", 86400);
    // The T line is expected through calendar_text, so the check doesn't depend on how that
    // function words the time.
    EXPECT_EQ(text,
              "J page 2 - Doc\nh 0\nu 0\nH studio\nU spoolss\nt 86400\nT " + calendar_text(86400) + "\nO -t\nO -N\n");
    EXPECT_THAT(get_print_options(text), ElementsAre("-t", "-N"));
}

TEST(RelayMailslotMessage, IsUtf16WithOneZeroCharacter)
{
    const std::string path = "/tmp/Bilder für Jörg/Job_A#B_1.tif";
    const Bytes message = encode_relay_mailslot_message(path);
    // The path has 34 characters. Each umlaut is a single UTF-16 unit, so with the zero character
    // the message takes 70 bytes.
    EXPECT_EQ(message.size(), 2 * (34 + 1));
    EXPECT_EQ(message[0], '/');
    EXPECT_EQ(message[1], 0);
    EXPECT_EQ(decode_relay_mailslot_message(message), path);
    // A message without its zero character still carries all of its text.
    EXPECT_EQ(decode_relay_mailslot_message(ByteView(message).first(message.size() - 2)), path);
    // This character needs four bytes in UTF-8 and a surrogate pair in UTF-16, and must survive
    // the way there and back.
    EXPECT_EQ(utf8_of_utf16le(utf16le_of("\xF0\x9F\x96\xA8")), "\xF0\x9F\x96\xA8");
}
