#include "shell/core/contouring_data.h"

#include "shell/core/xml_fields.h"

#include <numbers>

namespace ov::app {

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
    write_xml_field(printer, "MinimalContourDiameter", MinimalContourDiameter);
    write_xml_flag(printer, "IsWrap", IsWrap);
    write_xml_flag(printer, "ExcludeInteriors", ExcludeInteriors);
    write_xml_field(printer, "Flags", Flags);
    write_xml_field(printer, "Threshold", Threshold);
    write_xml_field(printer, "Dpi", Dpi);
    write_xml_field(printer, "Notch", Notch);
    write_xml_field(printer, "Offset", Offset);
    write_xml_field(printer, "ContourWidth", ContourWidth);
    write_xml_field(printer, "ContourHeight", ContourHeight);
}

bool SContouringData::ReadXml(const tinyxml2::XMLElement& element)
{
    read_xml_field(element, "MinimalContourDiameter", MinimalContourDiameter);
    read_xml_field(element, "IsWrap", IsWrap);
    read_xml_field(element, "ExcludeInteriors", ExcludeInteriors);
    read_xml_field(element, "Flags", Flags);
    read_xml_field(element, "Threshold", Threshold);
    read_xml_field(element, "Dpi", Dpi);
    read_xml_field(element, "Notch", Notch);
    read_xml_field(element, "Offset", Offset);
    read_xml_field(element, "ContourWidth", ContourWidth);
    read_xml_field(element, "ContourHeight", ContourHeight);
    return true;
}

} // namespace ov::app
