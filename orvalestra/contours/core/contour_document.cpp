#include "contours/core/contour_document.h"

#include "formats/text.h"

#include <tinyxml2.h>

namespace ov::app {
namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLPrinter;

void write(XMLPrinter& printer, const char* name, const std::string& text)
{
    printer.OpenElement(name);
    printer.PushText(text.c_str());
    printer.CloseElement();
}

void write(XMLPrinter& printer, const char* name, float value)
{
    write(printer, name, xml_float_text(value));
}

void write(XMLPrinter& printer, const char* name, std::int32_t value)
{
    write(printer, name, std::to_string(value));
}

template <class T>
T number_of(const XMLElement* element)
{
    const char* const text = element ? element->GetText() : nullptr;
    return parse_number<T>(text ? text : "").value_or(T{});
}

template <class T>
void read(const XMLElement& parent, const char* name, T& field)
{
    if (const XMLElement* child = parent.FirstChildElement(name))
        field = number_of<T>(child);
}

/// The `num` attribute of a list element; 0 when it is missing or no number.
int count_of(const XMLElement& list)
{
    const char* const text = list.Attribute("num");
    return parse_number<int>(text ? text : "").value_or(0);
}

} // namespace

void WriteContourSegment(XMLPrinter& printer, const CContourSegment& s)
{
    printer.OpenElement("Segment");
    write(printer, "x1", s.x1);
    write(printer, "y1", s.y1);
    write(printer, "x2", s.x2);
    write(printer, "y2", s.y2);
    write(printer, "x3", s.x3);
    write(printer, "y3", s.y3);
    write(printer, "bulge", s.bulge);
    write(printer, "R", s.R);
    write(printer, "cx", s.cx);
    write(printer, "cy", s.cy);
    write(printer, "theta1", s.theta1);
    write(printer, "theta2", s.theta2);
    printer.OpenElement("m_uvects");
    write(printer, "m_uvect", s.m_uvect[0]);
    write(printer, "m_uvect", s.m_uvect[1]);
    printer.CloseElement();
    write(printer, "m_dx", s.m_dx);
    write(printer, "m_dy", s.m_dy);
    printer.CloseElement();
}

void WriteContourEntry(XMLPrinter& printer, const CContourEntry& entry)
{
    printer.OpenElement("ContourEntry");
    printer.OpenElement("Segments");
    printer.PushAttribute("num", entry.segmentCount());
    for (const CContourSegment& segment : entry.segments)
        WriteContourSegment(printer, segment);
    printer.CloseElement();
    write(printer, "area", entry.area);
    write(printer, "sign", entry.sign);
    write(printer, "interior", entry.interior);
    write(printer, "isClosed", entry.isClosed);
    write(printer, "id", entry.id);
    write(printer, "selected", entry.selected);
    write(printer, "active", entry.active);
    write(printer, "force", entry.force);
    write(printer, "hangerSpacing", entry.hangerSpacing);
    write(printer, "hangerSize", entry.hangerSize);
    printer.CloseElement();
}

std::string PrintContourDocument(const CContourSet& set)
{
    XMLPrinter printer(nullptr, false);
    printer.OpenElement("OrvalestraContour");
    write(printer, "type", set.type);
    write(printer, "RefWidth", set.RefWidth);
    write(printer, "RefHeight", set.RefHeight);
    printer.OpenElement("contours");
    printer.PushAttribute("num", set.CountCuttable());
    for (const CContourEntry& entry : set.entries)
        if (set.IsCuttable(entry))
            WriteContourEntry(printer, entry);
    printer.CloseElement();
    printer.OpenElement("AssociatedContouringData");
    set.contouringData.WriteXml(printer);
    printer.CloseElement();
    printer.CloseElement();
    return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize()));
}

void ReadContourSegment(const XMLElement& element, CContourSegment& s)
{
    read(element, "x1", s.x1);
    read(element, "y1", s.y1);
    read(element, "x2", s.x2);
    read(element, "y2", s.y2);
    read(element, "x3", s.x3);
    read(element, "y3", s.y3);
    read(element, "bulge", s.bulge);
    read(element, "R", s.R);
    read(element, "cx", s.cx);
    read(element, "cy", s.cy);
    read(element, "theta1", s.theta1);
    read(element, "theta2", s.theta2);
    if (const XMLElement* vector = element.FirstChildElement("m_uvects")) {
        const XMLElement* first = vector->FirstChildElement("m_uvect");
        s.m_uvect[0] = number_of<float>(first);
        s.m_uvect[1] = number_of<float>(first ? first->NextSiblingElement("m_uvect") : nullptr);
    }
    read(element, "m_dx", s.m_dx);
    read(element, "m_dy", s.m_dy);
}

bool ReadContourEntry(const XMLElement& element, CContourEntry& entry)
{
    if (const XMLElement* list = element.FirstChildElement("Segments")) {
        const int count = count_of(*list);
        if (count < 1)
            return false;
        for (const XMLElement* item = list->FirstChildElement("Segment"); item && entry.segmentCount() < count;
             item = item->NextSiblingElement("Segment")) {
            CContourSegment segment;
            ReadContourSegment(*item, segment);
            entry.segments.push_back(segment);
        }
    }
    read(element, "area", entry.area);
    read(element, "sign", entry.sign);
    read(element, "interior", entry.interior);
    read(element, "isClosed", entry.isClosed);
    read(element, "id", entry.id);
    read(element, "selected", entry.selected);
    read(element, "active", entry.active);
    read(element, "force", entry.force);
    read(element, "hangerSpacing", entry.hangerSpacing);
    read(element, "hangerSize", entry.hangerSize);
    return true;
}

bool ParseContourDocument(CContourSet& set, std::string_view text)
{
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (text.empty() || document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return false;
    const XMLElement* root = document.FirstChildElement("OrvalestraContour");
    if (!root)
        return false;
    if (const XMLElement* list = root->FirstChildElement("contours")) {
        const int count = count_of(*list);
        if (count < 1)
            return false;
        for (const XMLElement* item = list->FirstChildElement("ContourEntry"); item && set.count() < count;
             item = item->NextSiblingElement("ContourEntry")) {
            CContourEntry entry;
            if (!ReadContourEntry(*item, entry))
                return false;
            set.entries.push_back(std::move(entry));
        }
    }
    read(*root, "type", set.type);
    read(*root, "RefWidth", set.RefWidth);
    read(*root, "RefHeight", set.RefHeight);
    if (const XMLElement* parameters = root->FirstChildElement("AssociatedContouringData"))
        set.contouringData.ReadXml(*parameters);
    return true;
}

} // namespace ov::app
