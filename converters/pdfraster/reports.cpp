/*
 * Builds each report in memory with an XMLPrinter and then sends it through write_document,
 * because the length goes ahead of the text. An empty list still gives a root element, with a
 * Count of 0.
 */
#include "converters/pdfraster/reports.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>

namespace ov::pdfraster {
namespace {

// Lightness 100 becomes 65280, and 50 becomes 32640.
constexpr double kLightnessScale = 652.8;
constexpr double kChromaScale = 256;
// The zero of a and b lies mid-range, so -128 becomes 0, 0 becomes 32768 and 127 becomes 65280.
constexpr double kChromaZero = 32768;

// The type of `value` selects the PushText overload, so numbers and text share this one helper.
template <class Value>
void push_element(tinyxml2::XMLPrinter& xml, const char* name, Value value)
{
    xml.OpenElement(name);
    xml.PushText(value);
    xml.CloseElement();
}

int to_16_bits(double value)
{
    // Capped before rounding: an `a` of 128 would give 65536 and is held at 65535. Negative values
    // and NaN fail the comparison and give 0.
    return value > 0 ? static_cast<int>(std::lround(std::min(value, 65535.0))) : 0;
}

void write_document(OutputStream& out, const tinyxml2::XMLPrinter& xml)
{
    // CStrSize includes the closing NUL, so 10 characters of text are announced and written as 11
    // bytes.
    write_converter_count(out, xml.CStrSize());
    out.write(std::string_view(xml.CStr(), xml.CStrSize()));
}

} // namespace

void WriteInkListXml(OutputStream& out, const std::vector<InkRecord>& inks)
{
    tinyxml2::XMLPrinter xml;
    xml.OpenElement("Inks");
    xml.PushAttribute("Count", static_cast<int>(inks.size()));
    for (const InkRecord& ink : inks) {
        xml.OpenElement("Ink");
        xml.PushAttribute("Name", ink.name.c_str());
        push_element(xml, "Angle", ink.angle);
        push_element(xml, "Frequency", ink.frequency);
        push_element(xml, "SpotType", ink.spot_type.c_str());
        push_element(xml, "Print", ink.print);
        xml.CloseElement();
    }
    xml.CloseElement();
    write_document(out, xml);
}

void WriteSpotLabsXml(OutputStream& out, const std::vector<pdf::SpotColour>& spots)
{
    tinyxml2::XMLPrinter xml;
    xml.OpenElement("Labs");
    xml.PushAttribute("Count", static_cast<int>(spots.size()));
    for (const pdf::SpotColour& spot : spots) {
        xml.OpenElement("Lab");
        xml.PushAttribute("Name", spot.name.c_str());
        push_element(xml, "L", to_16_bits(spot.lab.l * kLightnessScale));
        push_element(xml, "a", to_16_bits(spot.lab.a * kChromaScale + kChromaZero));
        push_element(xml, "b", to_16_bits(spot.lab.b * kChromaScale + kChromaZero));
        xml.CloseElement();
    }
    xml.CloseElement();
    write_document(out, xml);
}

} // namespace ov::pdfraster
