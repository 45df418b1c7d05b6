/*
 * Computes the smallest contour area from the record, copies its user-set parameters between
 * records and stores it as XML. Writing and reading run through one field list, so a stored field
 * is named once; a new parameter needs a line both there and in CopyParameters.
 */
#include "shell/core/contouring_data.h"

#include "shell/core/xml_fields.h"

#include <numbers>

namespace ov::app {

float SContouringData::MinimalContourArea() const
{
    // One inch at 64 pixels an inch is a diameter of 64 pixels and an area of about 3217 square
    // pixels.
    const float diameter = MinimalContourDiameter * PixelsPerInch();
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

namespace {

// Data is deduced const for writing and mutable for reading. The order here is the order of the
// elements written; reading searches by name and does not depend on it.
template <class Data, class Field>
void fields(Data& data, Field&& field)
{
    field("MinimalContourDiameter", data.MinimalContourDiameter);
    field("IsWrap", data.IsWrap);
    field("ExcludeInteriors", data.ExcludeInteriors);
    field("Flags", data.Flags);
    field("Threshold", data.Threshold);
    field("Dpi", data.Dpi);
    field("Notch", data.Notch);
    field("Offset", data.Offset);
    field("ContourWidth", data.ContourWidth);
    field("ContourHeight", data.ContourHeight);
}

} // namespace

void SContouringData::WriteXml(tinyxml2::XMLPrinter& printer) const
{
    fields(*this, XmlFieldWriter{printer});
}

bool SContouringData::ReadXml(const tinyxml2::XMLElement& element)
{
    fields(*this, XmlFieldReader{element});
    return true;
}

} // namespace ov::app
