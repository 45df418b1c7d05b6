#include "shell/core/contouring_data.h"

#include "formats/text.h"

#include <fmt/format.h>
#include <numbers>
#include <tinyxml2.h>

namespace ov::app {
namespace {

void write_element(tinyxml2::XMLPrinter& printer, const char* name, const std::string& text)
{
    printer.OpenElement(name);
    printer.PushText(text.c_str());
    printer.CloseElement();
}

std::string_view text_of(const tinyxml2::XMLElement& element)
{
    const char* const text = element.GetText();
    return text ? text : "";
}

void read(const tinyxml2::XMLElement& parent, const char* name, float& field)
{
    if (const tinyxml2::XMLElement* child = parent.FirstChildElement(name))
        field = parse_number<float>(text_of(*child)).value_or(0.0f);
}

void read(const tinyxml2::XMLElement& parent, const char* name, std::int32_t& field)
{
    if (const tinyxml2::XMLElement* child = parent.FirstChildElement(name))
        field = parse_number<int>(text_of(*child)).value_or(0);
}

void read(const tinyxml2::XMLElement& parent, const char* name, bool& field)
{
    if (const tinyxml2::XMLElement* child = parent.FirstChildElement(name))
        field = equals_ignoring_case(text_of(*child), "true");
}

} // namespace

std::string xml_float_text(float value)
{
    return fmt::format("{:.8g}", static_cast<double>(value));
}

float SContouringData::MinimalContourArea() const
{
    const float diameter = MinimalContourDiameter * Dpi;
    return std::numbers::pi_v<float> / 4.0f * diameter * diameter;
}

void SContouringData::CopyParameters(const SContouringData& other)
{
    IsWrap = other.IsWrap;
    ExcludeInteriors = other.ExcludeInteriors;
    Flags = other.Flags;
    Threshold = other.Threshold;
    Dpi = other.Dpi;
    Notch = other.Notch;
    Offset = other.Offset;
    MinimalContourDiameter = other.MinimalContourDiameter;
}

void SContouringData::WriteXml(tinyxml2::XMLPrinter& printer) const
{
    const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    write_element(printer, "MinimalContourDiameter", xml_float_text(MinimalContourDiameter));
    write_element(printer, "IsWrap", flag(IsWrap));
    write_element(printer, "ExcludeInteriors", flag(ExcludeInteriors));
    write_element(printer, "Flags", std::to_string(Flags));
    write_element(printer, "Threshold", xml_float_text(Threshold));
    write_element(printer, "Dpi", xml_float_text(Dpi));
    write_element(printer, "Notch", xml_float_text(Notch));
    write_element(printer, "Offset", xml_float_text(Offset));
    write_element(printer, "ContourWidth", std::to_string(ContourWidth));
    write_element(printer, "ContourHeight", std::to_string(ContourHeight));
}

bool SContouringData::ReadXml(const tinyxml2::XMLElement& element)
{
    read(element, "MinimalContourDiameter", MinimalContourDiameter);
    read(element, "IsWrap", IsWrap);
    read(element, "ExcludeInteriors", ExcludeInteriors);
    read(element, "Flags", Flags);
    read(element, "Threshold", Threshold);
    read(element, "Dpi", Dpi);
    read(element, "Notch", Notch);
    read(element, "Offset", Offset);
    read(element, "ContourWidth", ContourWidth);
    read(element, "ContourHeight", ContourHeight);
    return true;
}

} // namespace ov::app
