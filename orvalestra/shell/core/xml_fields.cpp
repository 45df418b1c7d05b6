/*
 * Turns each value into text and writes it as one element, with the string overload doing the
 * writing for the others.
 */
#include "shell/core/xml_fields.h"

#include <fmt/format.h>

namespace ov::app {

std::string xml_float_text(float value)
{
    return fmt::format("{:.8g}", static_cast<double>(value));
}

void write_xml_field(tinyxml2::XMLPrinter& printer, const char* name, std::string_view text)
{
    printer.OpenElement(name);
    // PushText needs a terminating zero, which a string_view does not promise, hence the copy.
    printer.PushText(std::string(text).c_str());
    printer.CloseElement();
}

void write_xml_field(tinyxml2::XMLPrinter& printer, const char* name, float value)
{
    write_xml_field(printer, name, xml_float_text(value));
}

void write_xml_field(tinyxml2::XMLPrinter& printer, const char* name, std::int32_t value)
{
    write_xml_field(printer, name, std::to_string(value));
}

// Has its own name because a bool given to write_xml_field would pick the integer overload and be
// stored as "1", which read_xml_field takes for false.
void write_xml_flag(tinyxml2::XMLPrinter& printer, const char* name, bool value)
{
    write_xml_field(printer, name, std::string_view(value ? "true" : "false"));
}

} // namespace ov::app
