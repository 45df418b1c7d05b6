/*
 * Converts a RelayPortHeader to and from its fixed 3808-byte little-endian form, and turns a
 * header into the texts and names that a print job needs. Encoding and decoding each handle the
 * leading numbers on their own, then share walk_texts_and_words for the texts and integers behind
 * them. decode_relay_header checks the geometry before it returns, and relay_job_description
 * relies on that, because place() converts products of inches and resolution to integers. Texts
 * pass between UTF-8 and UTF-16 through utf16le_of and utf8_of_utf16le, which the mailslot
 * messages use as well.
 */
#include "formats/relay_port.h"

#include "formats/byte_io.h"
#include "formats/job_text.h"
#include "formats/option_file.h"
#include "formats/printer_name.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ov {
namespace {

constexpr std::int32_t kMarker = -1;
constexpr std::size_t kTextField = 520; ///< 260 UTF-16 characters
constexpr std::size_t kHostField = 30;
// The texts start at byte 80; seven of 520 bytes and one of 30 end at 3750, so two bytes of
// padding bring the integers to 3752. Fourteen of them at 4 bytes end at 3808, which is
// kRelayHeaderSize.
constexpr std::size_t kIntegersOffset = 3752;

/// Walks the header's fields in their order, so that writing and reading cannot drift apart.
template <class Io>
void walk_texts_and_words(Io& io, auto& header)
{
    // The order of these calls is the layout itself: a field added, dropped or moved here shifts
    // what follows it, for writing and reading alike.
    io.text(header.output_profile, kTextField);
    io.text(header.proofer_profile, kTextField);
    io.text(header.input_profile, kTextField);
    io.text(header.spool_folder, kTextField);
    io.text(header.product_folder, kTextField);
    io.text(header.target_host, kHostField);
    io.text(header.media_name, kTextField);
    io.text(header.image_folder, kTextField);
    io.pad_to(kIntegersOffset);
    for (auto* word :
         {&header.proofer_intent, &header.input_intent, &header.ink_set, &header.media_type, &header.monblkpt,
          &header.roll, &header.auto_cut, &header.borderless, &header.centre_margins, &header.printer_type,
          &header.paper_source, &header.rotate, &header.folder_mode, &header.open_in_layout})
        io.word(*word);
}

struct Writer {
    ByteWriter out{std::endian::little};

    void text(const std::string& value, std::size_t width)
    {
        Bytes wide = utf16le_of(value);
        // Two bytes stay free for the terminating zero, so a 520-byte field holds at most 259
        // UTF-16 units and the 30-byte host field 14.
        std::size_t keep = std::min(wide.size(), width - 2);
        // A surrogate pair is not cut in two.
        if (keep >= 2 && keep < wide.size() && (wide[keep - 1] & 0xFC) == 0xD8)
            keep -= 2;
        out.bytes(ByteView(wide).first(keep)).zeros(width - keep);
    }
    // The offset must not lie before what is already written: the difference is unsigned and would
    // wrap.
    void pad_to(std::size_t offset) { out.zeros(offset - out.size()); }
    void word(std::int32_t value) { out.i32(value); }
};

struct Reader {
    ByteReader in;

    void text(std::string& value, std::size_t width)
    {
        const ByteView field = in.bytes(width);
        std::size_t end = 0;
        // Steps by whole units, since a single zero byte is half of an ordinary character: "A" is
        // 41 00. A field without a zero unit is taken in full.
        while (end + 1 < field.size() && (field[end] != 0 || field[end + 1] != 0))
            end += 2;
        value = utf8_of_utf16le(field.first(end));
    }
    void pad_to(std::size_t offset) { in.seek(offset); }
    void word(std::int32_t& value) { value = in.i32(); }
};

bool is_positive(float value)
{
    return std::isfinite(value) && value > 0;
}

void require(bool condition, std::string_view what)
{
    if (!condition)
        throw RelayHeaderError(std::string(what));
}

// Keeps later conversions to integers defined: casting a floating value that the integer type
// cannot hold is undefined behaviour. NaN and infinity fail as well.
bool fits_dots(double value)
{
    return std::isfinite(value) && std::abs(value) < static_cast<double>(std::numeric_limits<std::int32_t>::max());
}

/// Dots across and down of the picture's place: the part of the page that lies on the medium.
struct Placement {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    double tiled_width_in = 0;
    double tiled_height_in = 0;
};

Placement place(const RelayPortHeader& header)
{
    const double dpi = header.print_resolution;
    // An offset of -0.5 inch at 600 dpi becomes 300 dots, with any fraction of a dot dropped; a
    // positive offset gives 0.
    const auto offset_dots = [&](float offset) {
        return offset <= 0 ? static_cast<std::int64_t>(0 - std::trunc(dpi * offset)) : std::int64_t{0};
    };
    Placement placement;
    placement.x = offset_dots(header.left_offset_in);
    placement.y = offset_dots(header.top_offset_in);
    placement.tiled_width_in = std::min(header.media_width_in, header.page_width_in);
    placement.tiled_height_in = std::min(header.media_height_in, header.page_height_in);
    placement.width = static_cast<std::int64_t>(dpi * placement.tiled_width_in + 0.5);
    placement.height = static_cast<std::int64_t>(dpi * placement.tiled_height_in + 0.5);
    return placement;
}

void append_code_point(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

/// The next code point of UTF-8 text; a malformed sequence is one replacement character per byte.
char32_t next_code_point(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte's top bits tell the length; 0 stands for a continuation byte or a lead that
    // UTF-8 does not have.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || text.size() < static_cast<std::size_t>(length)) {
        text.remove_prefix(1);
        return kReplacement;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is dropped, so the byte that broke the sequence is looked at afresh
            // and a valid character there survives.
            text.remove_prefix(1);
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    text.remove_prefix(static_cast<std::size_t>(length));
    // Indexed by length: the smallest value that needs so many bytes. C0 80 has the right shape
    // but decodes to 0, below 0x80, so it is refused as overlong; both bytes are consumed by then
    // and yield one replacement character.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
        return kReplacement;
    return c;
}

} // namespace

// Needs only the first 32 bytes, so it can judge data before the whole header has arrived. The
// length test comes first because the marker occupies bytes 28 to 31.
bool starts_relay_header(ByteView bytes)
{
    if (bytes.size() < kRelayHeaderSignature)
        return false;
    ByteReader in(bytes, std::endian::little);
    const std::uint32_t size = in.u32();
    const std::uint32_t magic = in.u32();
    in.seek(28);
    return size == kRelayHeaderSize && magic == kRelayMagic && in.i32() == kMarker;
}

Bytes encode_relay_header(const RelayPortHeader& header)
{
    Writer writer;
    ByteWriter& out = writer.out;
    out.u32(kRelayHeaderSize).u32(kRelayMagic).u32(header.total_length).zeros(8);
    out.u32(header.page_size).u32(header.row_stride).i32(kMarker).u32(header.width).zeros(4).u32(header.height);
    for (const float value :
         {header.media_width_in, header.media_height_in, header.page_width_in, header.page_height_in,
          header.left_offset_in, header.top_offset_in, header.image_resolution, header.print_resolution})
        out.f32(value);
    out.zeros(4);
    walk_texts_and_words(writer, header);
    return out.take();
}

RelayPortHeader decode_relay_header(ByteView bytes)
{
    // The length is tested apart, as starts_relay_header is content with 32 bytes. Bytes behind
    // the header are allowed and ignored.
    require(bytes.size() >= kRelayHeaderSize && starts_relay_header(bytes),
            "the print data do not begin with a relay header");
    Reader reader{ByteReader(bytes.first(kRelayHeaderSize), std::endian::little)};
    ByteReader& in = reader.in;
    RelayPortHeader header;
    in.seek(8);
    header.total_length = in.u32();
    in.seek(20);
    header.page_size = in.u32();
    header.row_stride = in.u32();
    in.skip(4);
    header.width = in.u32();
    in.skip(4);
    header.height = in.u32();
    for (float* value :
         {&header.media_width_in, &header.media_height_in, &header.page_width_in, &header.page_height_in,
          &header.left_offset_in, &header.top_offset_in, &header.image_resolution, &header.print_resolution})
        *value = in.f32();
    in.skip(4);
    walk_texts_and_words(reader, header);

    require(header.width > 0 && header.height > 0, "the page has no pixels");
    // Comparing with the quotient first keeps 3 * width from wrapping: a width of 1431655766 would
    // give 2 in 32 bits and let a tiny stride pass. The && leaves the product unevaluated for such
    // widths.
    require(header.width <= std::numeric_limits<std::uint32_t>::max() / 3 && header.row_stride >= 3 * header.width,
            fmt::format("a row stride of {} bytes is too short for {} pixels", header.row_stride, header.width));
    // Multiplied in 64 bits, so that a product beyond 32 bits cannot wrap round to a matching page
    // size.
    require(static_cast<std::uint64_t>(header.row_stride) * header.height == header.page_size,
            fmt::format("a page size of {} bytes is not {} rows of {} bytes", header.page_size, header.height,
                        header.row_stride));
    require(is_positive(header.media_width_in) && is_positive(header.media_height_in) &&
                is_positive(header.page_width_in) && is_positive(header.page_height_in),
            "the page or medium has no size");
    require(is_positive(header.image_resolution) && is_positive(header.print_resolution),
            "the resolution is not a positive number");
    require(std::isfinite(header.left_offset_in) && std::isfinite(header.top_offset_in), "the offsets are not numbers");
    const double dpi = header.print_resolution;
    // These cover the products that place() casts, with the same 0.5 for rounding, so none of them
    // can leave the range of its integers.
    require(fits_dots(dpi * header.left_offset_in) && fits_dots(dpi * header.top_offset_in) &&
                fits_dots(dpi * header.media_width_in + 0.5) && fits_dots(dpi * header.media_height_in + 0.5) &&
                fits_dots(dpi * header.page_width_in + 0.5) && fits_dots(dpi * header.page_height_in + 0.5) &&
                fits_dots(header.image_resolution * 100.0),
            "the page has more dots than 32 bits can count");
    return header;
}

// Zero is handled first so that -0.0 also gives "0." and not "-0.". 11 is formatted as "11" and
// gains its point; 1e+08 has an exponent and stays as it is.
std::string relay_number(double value)
{
    if (value == 0)
        return "0.";
    std::string text = fmt::format("{:.8g}", value);
    if (text.find_first_of(".e") == std::string::npos)
        text += '.';
    return text;
}

// The keywords come out in this fixed order. An empty media name leaves out its line, and a
// proofer or input profile called "None" leaves out the lines of that profile and its intent.
std::string relay_job_description(const RelayPortHeader& header, const std::string& job_name, const std::string& host,
                                  const std::string& image_path)
{
    const Placement placement = place(header);
    const double dpi = header.print_resolution;
    const auto number = [](double value) { return relay_number(value); };
    std::string text;
    const auto line = [&](std::string_view keyword, const std::string& value) {
        std::string next = job_line(keyword, single_line(value));
        // The last character of job_line's result is taken to be the line feed, and the carriage
        // return goes in just before it.
        next.insert(next.size() - 1, 1, '\r');
        text += next;
    };
    line("JOBNAME", job_name);
    line("HOSTNAME", host);
    line("IMAGES", "1");
    line("COPIES", "1");
    line("PRINTER TYPE", std::to_string(header.printer_type));
    line("MEDIA TYPE", std::to_string(header.media_type));
    line("INKEDAREA", "0");
    line("PAPERSRC", std::to_string(header.paper_source));
    line("PAGES", "1");
    line("PAGE", fmt::format(" 0 0 {} {}", number(header.page_width_in), number(header.page_height_in)));
    line("MEDIA SIZE", "-2");
    line("CUSTOM SIZE", fmt::format("{} {}", number(header.media_width_in), number(header.media_height_in)));
    line("INKSET", fmt::format(" {}", header.ink_set));
    line("DPI", fmt::format(" {}", static_cast<std::int64_t>(dpi)));
    line("AUTOCUT", fmt::format(" {}", header.auto_cut));
    line("CUTSHEET", fmt::format(" {}", header.roll == 0 ? 1 : 0));
    line("BORDERLESS", fmt::format(" {}", header.borderless));
    line("CENTERMARGINS", fmt::format(" {}", header.centre_margins));
    if (!header.media_name.empty())
        line("MEDIANAME", header.media_name);
    line("REGION", "0");
    line("FILETYPE", " 1");
    line("FILENAME", image_path);
    line("POSITION", fmt::format(" {} {} {} {}", placement.x, placement.y, placement.width, placement.height));
    line("TILEMODE", "0");
    // Goes back from whole dots to inches, so that TILEX agrees with POSITION: -0.501 inch at 600
    // dpi is 300.6 dots, cut to 300, and appears here as 0.5.
    line("TILEX", " " + number(static_cast<double>(placement.x) / dpi));
    line("TILEY", " " + number(static_cast<double>(placement.y) / dpi));
    line("TILEDWIDTH", " " + number(placement.tiled_width_in));
    line("TILEDHEIGHT", " " + number(placement.tiled_height_in));
    line("TILESX", "1");
    line("TILESY", "1");
    line("TILEIMGWIDTH", " " + number(placement.tiled_width_in));
    line("TILEIMGHEIGHT", " " + number(placement.tiled_height_in));
    line("TILEXSPACE", "0");
    line("TILEYSPACE", "0");
    line("ROTATE", std::to_string(header.rotate));
    line("OUTPUTPROFILE", header.output_profile);
    line("ICCPRINTERPROFILE", header.output_profile);
    if (header.proofer_profile != "None") {
        line("ICCPROOFERPROFILE", header.proofer_profile);
        line("PROOFERINTENT", std::to_string(header.proofer_intent));
    }
    if (header.input_profile != "None") {
        line("INPUTPROFILE", header.input_profile);
        line("INPUTINTENT", std::to_string(header.input_intent));
        line("ICCBITMAPRGBPROFILE", header.input_profile);
        line("ICCBITMAPRGBINTENT", std::to_string(header.input_intent));
    }
    line("ICCBITMAPEMBEDDEDPROFILE", "Ignore");
    line("ICCBITMAPEMBEDDEDINTENT", "0");
    line("PAGENUMBER", " 0");
    line("MONBLKPT", std::to_string(header.monblkpt));
    line("INKREDUCTION", " 100 100 100 100 100 100 100 100");
    return text;
}

std::string relay_option_lines(const std::string& job_name, const std::string& host, std::uint32_t time)
{
    return format_option_file(
        {.job_name = job_name, .host = host, .user = "spoolss", .time = time, .engine_options = {"-t", "-N"}});
}

// Swaps one character for one blank, so the length stays and CR LF becomes two blanks. Zero
// characters are replaced too.
std::string single_line(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\0'; }, ' ');
    return text;
}

std::string relay_job_name(int page, const std::string& document)
{
    return single_line(fmt::format("page {} - {}", page, document));
}

std::string relay_folder_page_name(std::string_view printer, int number)
{
    return fmt::format("Job_{}_{}.tif", printer, number);
}

bool is_relay_folder_page_name(std::string_view name)
{
    constexpr std::string_view kPrefix = "Job_";
    constexpr std::string_view kSuffix = ".tif";
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return false;
    // Prefix and suffix cannot overlap, so a name that has both is at least 8 characters long and
    // the subtraction cannot wrap.
    name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // Printer names may hold "_" themselves: the number follows the last one.
    const std::size_t split = name.rfind('_');
    if (split == name.npos)
        return false;
    // For "Job_a_b_12.tif" the printer is "a_b" and the number "12".
    const std::string_view number = name.substr(split + 1);
    // A leading 0 is refused, which bars both 0 itself and a second spelling such as "012"; nine
    // digits at most keep the number within a 32-bit int.
    return is_valid_printer_name(name.substr(0, split)) && !number.empty() && number.front() != '0' &&
           number.size() < 10 && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

Bytes encode_relay_mailslot_message(const std::string& path)
{
    Bytes message = utf16le_of(path);
    message.insert(message.end(), {0, 0});
    return message;
}

std::string decode_relay_mailslot_message(ByteView message)
{
    std::size_t end = 0;
    while (end + 1 < message.size() && (message[end] != 0 || message[end + 1] != 0))
        end += 2;
    return utf8_of_utf16le(message.first(end));
}

Bytes utf16le_of(std::string_view utf8)
{
    Bytes out;
    out.reserve(utf8.size() * 2);
    const auto unit = [&](char32_t value) {
        out.push_back(static_cast<std::uint8_t>(value & 0xFF));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    while (!utf8.empty()) {
        const char32_t c = next_code_point(utf8);
        if (c >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its upper ten bits give D83D, its lower ten DE00.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

std::string utf8_of_utf16le(ByteView utf16)
{
    std::string out;
    const auto unit = [&](std::size_t at) { return static_cast<char32_t>(utf16[at] | (utf16[at + 1] << 8)); };
    for (std::size_t at = 0; at + 1 < utf16.size(); at += 2) {
        char32_t c = unit(at);
        // A high surrogate counts only with a low one right behind it, and the size test must come
        // before that look ahead. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && at + 3 < utf16.size() && unit(at + 2) >= 0xDC00 && unit(at + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = kReplacement;
        }
        append_code_point(out, c);
    }
    return out;
}

} // namespace ov
