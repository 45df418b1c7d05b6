// Makes and reads printer-context texts, so that tests in other languages can check them.
//
//   printer_context_tool encode NAME PORT [OPTION=VALUE...]   the text form of a context for a letter-size paper
//   printer_context_tool decode < TEXT                       the context's fields as a JSON object
#include "formats/printer_context.h"
#include "formats/text_codecs.h"
#include "formats/utf16.h"
#include "platform/program.h"

#include <fmt/format.h>
#include <iostream>
#include <iterator>
#include <stdexcept>

namespace {

using namespace ov;

std::string json_text(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += fmt::format("\\{}", c);
        else if (static_cast<unsigned char>(c) < 0x20)
            out += fmt::format("\\u{:04x}", c);
        else
            out += c;
    }
    return out + '"';
}

// Reads args[1] and args[2] unchecked; main calls it with at least three arguments.
int encode(const std::vector<std::string>& args)
{
    std::vector<CupsOption> options;
    for (std::size_t i = 3; i < args.size(); ++i) {
        // The first equals sign splits, so "b=x=y" gives the value "x=y". Without one the whole
        // argument is the name and the value is empty; the test is needed because npos + 1 wraps
        // to 0 and would copy the name into the value.
        const std::size_t equals = args[i].find('=');
        options.push_back({args[i].substr(0, equals), equals == std::string::npos ? "" : args[i].substr(equals + 1)});
    }
    DriverSettings settings;
    settings.dmDeviceName = utf16_from_utf8(args[1]);
    settings.dmCopies = 2;
    CPrinterContext context(utf16_from_utf8(args[1]), utf16_from_utf8(args[2]),
                            encode_driver_settings(settings, encode_cups_options(options)));
    // Must come before ToHexText, or the text would lack the size. The width is still 0 here, so
    // both numbers are taken: 2159 and 2794 tenths of a millimetre.
    context.SetCustomPaperSize(8.5, 11.0);
    std::cout << context.ToHexText();
    return 0;
}

int decode()
{
    // Stream buffer iterators don't skip white space, so decode_hex gets the input exactly as it
    // came.
    const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
    const auto bytes = decode_hex(text);
    if (!bytes)
        throw std::runtime_error("no hexadecimal text");
    const PrinterContextBlock block = decode_printer_context_block(*bytes);
    const DriverSettings settings = decode_driver_settings(block.driver_settings);
    // Collects the options as pairs, [name, value], not as object members, so their order and any
    // repeated names are kept.
    std::string options;
    for (const CupsOption& option : decode_cups_options(driver_private_bytes(block.driver_settings)))
        options +=
            fmt::format("{}[{}, {}]", options.empty() ? "" : ", ", json_text(option.name), json_text(option.value));
    // Doubled braces stand for literal ones. The options are inserted as they are, since their
    // texts have already been escaped.
    std::cout
        << fmt::format(
               R"({{"name": {}, "port": {}, "device": {}, "size": {}, "extra": {}, "fields": {}, "paper_size": {}, )"
               R"("paper_length": {}, "paper_width": {}, "copies": {}, "form": {}, "panning_height": {}, "options": [{}]}})",
               json_text(utf8_from_utf16(block.printer_name)), json_text(utf8_from_utf16(block.output_port)),
               json_text(utf8_from_utf16(settings.dmDeviceName)), settings.dmSize, settings.dmDriverExtra,
               settings.dmFields, settings.dmPaperSize, settings.dmPaperLength, settings.dmPaperWidth,
               settings.dmCopies, json_text(utf8_from_utf16(settings.dmFormName)), settings.dmPanningHeight, options)
        << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The checks run inside run_program so that the exceptions thrown by encode, decode and the
    // usage error reach it.
    return run_program([&] {
        if (args.size() >= 3 && args[0] == "encode")
            return encode(args);
        if (args.size() == 1 && args[0] == "decode")
            return decode();
        throw ProgramError(2, "usage: printer_context_tool encode NAME PORT [OPTION=VALUE...] | decode < TEXT\n");
    });
}
