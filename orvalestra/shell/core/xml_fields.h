// Documents that keep each value as the text of an element of its own, such as contour documents and the contouring
// parameters inside them: floats as "%.8g", integers in decimal, flags as "true" or "false".
#pragma once

#include "formats/text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tinyxml2.h>
#include <type_traits>

namespace ov::app {

/// A float as the documents store it: "%.8g" in the C locale, whatever the program's locale.
std::string xml_float_text(float value);

void write_xml_field(tinyxml2::XMLPrinter& printer, const char* name, std::string_view text);
void write_xml_field(tinyxml2::XMLPrinter& printer, const char* name, float value);
void write_xml_field(tinyxml2::XMLPrinter& printer, const char* name, std::int32_t value);
/// "true" or "false".
void write_xml_flag(tinyxml2::XMLPrinter& printer, const char* name, bool value);

/// The element's text as a number; 0 for a missing element, an empty one or a text that is no number.
template <class T>
T xml_number(const tinyxml2::XMLElement* element)
{
    const char* const text = element ? element->GetText() : nullptr;
    return parse_number<T>(text ? text : "").value_or(T{});
}

/// Takes the field from the first child element of that name, when there is one; a flag is set by "true" in any
/// letter case.
template <class T>
void read_xml_field(const tinyxml2::XMLElement& parent, const char* name, T& field)
{
    const tinyxml2::XMLElement* child = parent.FirstChildElement(name);
    if (!child)
        return;
    if constexpr (std::is_same_v<T, bool>) {
        const char* const text = child->GetText();
        field = equals_ignoring_case(text ? text : "", "true");
    } else {
        field = xml_number<T>(child);
    }
}

/// A record's documents name its fields once, in a function `fields(record, field)` that calls `field(name, member)`
/// for each in order; these two make that one list write the fields and read them back.
struct XmlFieldWriter {
    tinyxml2::XMLPrinter& printer;

    template <class T>
    void operator()(const char* name, const T& value) const
    {
        if constexpr (std::is_same_v<T, bool>)
            write_xml_flag(printer, name, value);
        else
            write_xml_field(printer, name, value);
    }
};

struct XmlFieldReader {
    const tinyxml2::XMLElement& element;

    template <class T>
    void operator()(const char* name, T& value) const
    {
        read_xml_field(element, name, value);
    }
};

} // namespace ov::app
