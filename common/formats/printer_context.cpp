/*
 * Converts printer settings between their structures and little-endian byte blocks, and carries
 * them with the printer's name and port in a context. The settings are a public part, whose size
 * is stated in the block, followed by private bytes, here a list of CUPS options.
 * driver_settings_size() is the gate for incoming blocks: decoding, the private bytes and the
 * context's constructor rely on its check before they cut by the stated sizes. A context is
 * written in two layouts, as a block with the settings first and as a file with the names first,
 * and each has its own decoder.
 */
#include "formats/printer_context.h"

#include "formats/byte_io.h"
#include "formats/text_codecs.h"
#include "formats/utf16.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ov {
namespace {

/// Where the two size fields lie in the public part.
constexpr std::size_t kSizeFieldOffset = 68;
// A public part must reach at least this far, or it would not even cover its own two size fields.
constexpr std::size_t kSizeFieldsEnd = 72;
constexpr std::size_t kPaperSizeOffset = 78;
constexpr std::size_t kPaperLengthOffset = 80;
constexpr std::size_t kPaperWidthOffset = 82;
constexpr std::size_t kFieldsOffset = 72;
// The end of the paper width, 82 + 2; a public part that is shorter lacks at least one of the
// paper fields.
constexpr std::size_t kPaperFieldsEnd = 84;
constexpr double kTenthMillimetresPerInch = 254.0;

/// The field holds 16 bits, so a longer paper is cut to the longest it can say (about 129 inches).
std::int16_t tenth_millimetres(double inches)
{
    // 8.5 inches give 2159 and 11 inches 2794; 140 inches would be 35560 and are cut to 32767.
    // Fractions are dropped, and NaN ends as 0 through the negated test.
    const double tenths = inches * kTenthMillimetresPerInch;
    if (!(tenths > 0))
        return 0;
    return static_cast<std::int16_t>(std::min(tenths, double{std::numeric_limits<std::int16_t>::max()}));
}

void write_name(ByteWriter& out, std::u16string_view name, std::size_t units)
{
    // One unit is held back for the terminator, so `units` must be at least 1. A name of 5 units
    // in a field of 32 takes 10 bytes and 54 zeros.
    name = up_to_nul(name).substr(0, units - 1);
    for (const char16_t unit : name)
        out.u16(unit);
    out.zeros(2 * (units - name.size()));
}

std::u16string read_name(ByteReader& in, std::size_t units)
{
    std::u16string name;
    // Reads the whole field even when the name ends early, so that the reader stands at the next
    // field afterwards.
    for (std::size_t i = 0; i < units; ++i)
        name += static_cast<char16_t>(in.u16());
    return std::u16string(up_to_nul(name));
}

/// The public part's fields in the order of the block; each is as wide as its type, a name `kNameUnits` units.
template <class Settings, class Field>
void driver_settings_fields(Settings& settings, Field&& field)
{
    // This order is the layout itself, and encoding and decoding share it: moving or dropping a
    // line shifts the fields behind it in both directions and breaks the fixed offsets above.
    field(settings.dmDeviceName);
    field(settings.dmSpecVersion);
    field(settings.dmDriverVersion);
    field(settings.dmSize);
    field(settings.dmDriverExtra);
    field(settings.dmFields);
    field(settings.dmOrientation);
    field(settings.dmPaperSize);
    field(settings.dmPaperLength);
    field(settings.dmPaperWidth);
    field(settings.dmScale);
    field(settings.dmCopies);
    field(settings.dmDefaultSource);
    field(settings.dmPrintQuality);
    field(settings.dmColor);
    field(settings.dmDuplex);
    field(settings.dmYResolution);
    field(settings.dmTTOption);
    field(settings.dmCollate);
    field(settings.dmFormName);
    field(settings.dmLogPixels);
    field(settings.dmBitsPerPel);
    field(settings.dmPelsWidth);
    field(settings.dmPelsHeight);
    field(settings.dmNup);
    field(settings.dmDisplayFrequency);
    field(settings.dmICMMethod);
    field(settings.dmICMIntent);
    field(settings.dmMediaType);
    field(settings.dmDitherType);
    field(settings.dmReserved1);
    field(settings.dmReserved2);
    field(settings.dmPanningWidth);
    field(settings.dmPanningHeight);
}

template <class T>
T get(ByteView block, std::size_t offset)
{
    ByteReader in(block, std::endian::little);
    in.seek(offset);
    return in.read<T>();
}

template <class T>
void put(Bytes& block, std::size_t offset, T value)
{
    // The bytes are copied without a check of the block's length; the caller must know that the
    // field lies inside.
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(in_order(value, std::endian::little));
    std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::u16string cut_name(std::u16string_view name)
{
    // Allows the full number of units, without one held back for a terminator as in write_name().
    return std::u16string(up_to_nul(name).substr(0, CPrinterContext::kNameUnits));
}

void write_counted_text(ByteWriter& out, std::u16string_view text)
{
    // The length is in bytes and includes the terminator: "ab" is stored as 6, an empty text as 2.
    out.u32(static_cast<std::uint32_t>(2 * (text.size() + 1)));
    for (const char16_t unit : text)
        out.u16(unit);
    out.u16(0);
}

std::u16string read_counted_text(ByteReader& in)
{
    const std::uint32_t length = in.u32();
    if (length % 2 != 0)
        throw StreamError("a name of an odd number of bytes in a printer context");
    // The slice confines the reading to the stated bytes, while `in` moves past them as a whole. A
    // length of 0 gives an empty name, and a missing terminator is accepted.
    ByteReader text = in.slice(in.position(), length);
    in.skip(length);
    return read_name(text, length / 2);
}

} // namespace

Bytes encode_driver_settings(const DriverSettings& settings, ByteView private_bytes)
{
    // The count has to fit the 16 bits of dmDriverExtra; a larger one would be cut by the cast
    // below.
    if (private_bytes.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("driver settings hold at most 65535 private bytes");
    DriverSettings header = settings;
    // Both sizes are set from what is really written, whatever the caller's settings say.
    header.dmSize = DriverSettings::kSize;
    header.dmDriverExtra = static_cast<std::uint16_t>(private_bytes.size());
    ByteWriter out(std::endian::little);
    driver_settings_fields(header, [&out]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::u16string>)
            write_name(out, value, DriverSettings::kNameUnits);
        else
            out.write(value);
    });
    out.bytes(private_bytes);
    return out.take();
}

std::size_t driver_settings_size(ByteView block)
{
    ByteReader in(block, std::endian::little);
    in.seek(kSizeFieldOffset);
    const std::size_t size = in.u16();
    const std::size_t extra = in.u16();
    // A longer block is accepted, since more data may follow the settings. With a size of 220 and
    // 100 private bytes, the block must have at least 320, and 320 is the result.
    if (size < kSizeFieldsEnd || block.size() < size + extra)
        throw StreamError("driver settings shorter than they say");
    return size + extra;
}

DriverSettings decode_driver_settings(ByteView block)
{
    // Called for its exception alone; the sizes used below are then known to lie inside the block.
    driver_settings_size(block);
    const std::size_t size = get<std::uint16_t>(block, kSizeFieldOffset);
    Bytes public_part(block.begin(),
                      block.begin() + static_cast<std::ptrdiff_t>(std::min(size, DriverSettings::kSize)));
    // Brings a public part of any size to the known one: missing fields read as zero, and unknown
    // ones at the end were cut above. dmSize still shows what the block said.
    public_part.resize(DriverSettings::kSize);

    ByteReader in(public_part, std::endian::little);
    DriverSettings settings;
    driver_settings_fields(settings, [&in]<class T>(T& value) {
        if constexpr (std::is_same_v<T, std::u16string>)
            value = read_name(in, DriverSettings::kNameUnits);
        else
            value = in.read<T>();
    });
    return settings;
}

ByteView driver_private_bytes(ByteView block)
{
    const std::size_t whole = driver_settings_size(block);
    const std::size_t size = get<std::uint16_t>(block, kSizeFieldOffset);
    // The private bytes begin behind the size the block states, which may differ from
    // DriverSettings::kSize.
    return block.subspan(size, whole - size);
}

Bytes encode_cups_options(const std::vector<CupsOption>& options)
{
    Bytes bytes;
    for (const CupsOption& option : options) {
        // An option is stored as "name=value" and a zero byte, so a zero inside a value would end
        // it early when it is read back.
        const std::string text = option.name + '=' + option.value;
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
    }
    return bytes;
}

std::vector<CupsOption> decode_cups_options(ByteView private_bytes)
{
    std::vector<CupsOption> options;
    std::string_view rest = text_of(private_bytes);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        const std::string_view text = rest.substr(0, end);
        // The last option may lack its zero byte; the minimum then keeps the step from going past
        // the end.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t equals = text.find('=');
        // Text without an equals sign or without a name is passed over. The first sign divides, so
        // "a=b=c" becomes the name "a" and the value "b=c".
        if (equals == std::string_view::npos || equals == 0)
            continue;
        options.push_back({std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))});
    }
    return options;
}

// Throws StreamError for settings shorter than they state and drops bytes behind them, so later
// code can rely on the stored block being exactly as long as it says.
CPrinterContext::CPrinterContext(std::u16string_view printer_name, std::u16string_view output_port,
                                 ByteView driver_settings)
    : printer_name_(cut_name(printer_name)), output_port_(cut_name(output_port)),
      driver_settings_(driver_settings.begin(),
                       driver_settings.begin() + static_cast<std::ptrdiff_t>(driver_settings_size(driver_settings)))
{
}

void CPrinterContext::FreeBuffers()
{
    // Just the queried capabilities are emptied; names and settings stay, and ToBlock() gives the
    // same bytes as before.
    PrinterCapabilities& c = capabilities;
    c.printer_name.clear();
    c.output_port.clear();
    c.media_type_names.clear();
    c.media_ready_names.clear();
    c.media_type_ids.clear();
    c.paper_names.clear();
    c.bin_names.clear();
    c.paper_sizes.clear();
    c.paper_ids.clear();
    c.bin_ids.clear();
    c.resolutions.clear();
    c.colour_profile_path.clear();
}

void CPrinterContext::SetCustomPaperSize(double width_in, double length_in)
{
    // A block from a shorter structure has no room for these fields: writing would hit the private
    // bytes or run past the end, so it is left alone.
    if (get<std::uint16_t>(driver_settings_, kSizeFieldOffset) < kPaperFieldsEnd)
        return;
    // A width that is already set wins over `width_in`, whereas the length is always replaced.
    if (get<std::int16_t>(driver_settings_, kPaperWidthOffset) == 0)
        put(driver_settings_, kPaperWidthOffset, tenth_millimetres(width_in));
    const auto fields = get<std::uint32_t>(driver_settings_, kFieldsOffset);
    // The flags are added to those present, as a reader goes by dmFields to see which members
    // count.
    put(driver_settings_, kFieldsOffset,
        fields | DriverSettings::kPaperSizeField | DriverSettings::kPaperLengthField |
            DriverSettings::kPaperWidthField);
    put(driver_settings_, kPaperLengthOffset, tenth_millimetres(length_in));
    // Zero names no standard paper, so that the length and width decide.
    put(driver_settings_, kPaperSizeOffset, std::int16_t{0});
}

Bytes CPrinterContext::ToBlock() const
{
    ByteWriter out(std::endian::little);
    // The settings need no length in front, because their own size fields tell the decoder where
    // the names begin.
    out.bytes(driver_settings_);
    write_counted_text(out, printer_name_);
    write_counted_text(out, output_port_);
    return out.take();
}

const std::string& CPrinterContext::ToHexText()
{
    // The text is kept in the context because a reference is returned; the next call overwrites
    // it.
    text_form_ = encode_hex(ToBlock());
    return text_form_;
}

PrinterContextBlock decode_printer_context_block(ByteView block)
{
    const std::size_t settings_size = driver_settings_size(block);
    ByteReader in(block, std::endian::little);
    // The names start right behind the private bytes. They must be read in the order in which
    // ToBlock() writes them.
    in.seek(settings_size);
    PrinterContextBlock context;
    context.driver_settings.assign(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(settings_size));
    context.printer_name = read_counted_text(in);
    context.output_port = read_counted_text(in);
    return context;
}

namespace {

std::u16string read_file_name(ByteReader& in)
{
    const std::uint32_t length = in.u32();
    // Stricter than read_counted_text(): an empty length and an overlong one are refused before
    // anything is read. The shortest valid length is 2, a lone terminator.
    if (length == 0 || length > kLongestContextName || length % 2 != 0)
        throw StreamError("a name of a context file has a length out of bounds");
    ByteReader text = in.slice(in.position(), length);
    in.skip(length);
    std::u16string name;
    for (std::uint32_t i = 0; i < length / 2; ++i)
        name += static_cast<char16_t>(text.u16());
    // The length check guarantees at least one unit, so back() is valid. This test in turn
    // guarantees that the find() below hits; an earlier zero cuts the name there.
    if (name.back() != 0)
        throw StreamError("a name of a context file lacks its terminator");
    name.resize(name.find(char16_t{0}));
    return name;
}

} // namespace

Bytes encode_context_file(const CPrinterContext& context)
{
    ByteWriter out(std::endian::little);
    write_counted_text(out, context.printer_name());
    write_counted_text(out, context.output_port());
    // Unlike in ToBlock(), the settings come last and carry an explicit length in front.
    out.u32(static_cast<std::uint32_t>(context.driver_settings().size())).bytes(context.driver_settings());
    return out.take();
}

PrinterContextBlock decode_context_file(ByteView file)
{
    ByteReader in(file, std::endian::little);
    PrinterContextBlock context;
    context.printer_name = read_file_name(in);
    context.output_port = read_file_name(in);
    const std::uint32_t length = in.u32();
    if (length == 0)
        throw StreamError("a context file without driver settings");
    const ByteView settings = file.subspan(in.position());
    // Compared before first(), which requires that many bytes to be there.
    if (settings.size() < length)
        throw StreamError("a context file ends early");
    const ByteView block = settings.first(length);
    if (driver_settings_size(block) > length)
        throw StreamError("the driver settings of a context file are shorter than they say");
    // Keeps the whole counted block, even bytes beyond what the settings state; the constructor of
    // CPrinterContext would cut those.
    context.driver_settings.assign(block.begin(), block.end());
    return context;
}

} // namespace ov
