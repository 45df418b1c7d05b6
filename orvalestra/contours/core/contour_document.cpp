#include "contours/core/contour_document.h"

#include "shell/core/xml_fields.h"

namespace ov::app {
namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLPrinter;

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
    write_xml_field(printer, "x1", s.x1);
    write_xml_field(printer, "y1", s.y1);
    write_xml_field(printer, "x2", s.x2);
    write_xml_field(printer, "y2", s.y2);
    write_xml_field(printer, "x3", s.x3);
    write_xml_field(printer, "y3", s.y3);
    write_xml_field(printer, "bulge", s.bulge);
    write_xml_field(printer, "R", s.R);
    write_xml_field(printer, "cx", s.cx);
    write_xml_field(printer, "cy", s.cy);
    write_xml_field(printer, "theta1", s.theta1);
    write_xml_field(printer, "theta2", s.theta2);
    printer.OpenElement("m_uvects");
    write_xml_field(printer, "m_uvect", s.m_uvect[0]);
    write_xml_field(printer, "m_uvect", s.m_uvect[1]);
    printer.CloseElement();
    write_xml_field(printer, "m_dx", s.m_dx);
    write_xml_field(printer, "m_dy", s.m_dy);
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
    write_xml_field(printer, "area", entry.area);
    write_xml_field(printer, "sign", entry.sign);
    write_xml_field(printer, "interior", entry.interior);
    write_xml_field(printer, "isClosed", entry.isClosed);
    write_xml_field(printer, "id", entry.id);
    write_xml_field(printer, "selected", entry.selected);
    write_xml_field(printer, "active", entry.active);
    write_xml_field(printer, "force", entry.force);
    write_xml_field(printer, "hangerSpacing", entry.hangerSpacing);
    write_xml_field(printer, "hangerSize", entry.hangerSize);
    printer.CloseElement();
}

std::string PrintContourDocument(const CContourSet& set)
{
    XMLPrinter printer(nullptr, false);
    printer.OpenElement("OrvalestraContour");
    write_xml_field(printer, "type", set.type);
    write_xml_field(printer, "RefWidth", set.RefWidth);
    write_xml_field(printer, "RefHeight", set.RefHeight);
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
    read_xml_field(element, "x1", s.x1);
    read_xml_field(element, "y1", s.y1);
    read_xml_field(element, "x2", s.x2);
    read_xml_field(element, "y2", s.y2);
    read_xml_field(element, "x3", s.x3);
    read_xml_field(element, "y3", s.y3);
    read_xml_field(element, "bulge", s.bulge);
    read_xml_field(element, "R", s.R);
    read_xml_field(element, "cx", s.cx);
    read_xml_field(element, "cy", s.cy);
    read_xml_field(element, "theta1", s.theta1);
    read_xml_field(element, "theta2", s.theta2);
    if (const XMLElement* vector = element.FirstChildElement("m_uvects")) {
        const XMLElement* first = vector->FirstChildElement("m_uvect");
        s.m_uvect[0] = xml_number<float>(first);
        s.m_uvect[1] = xml_number<float>(first ? first->NextSiblingElement("m_uvect") : nullptr);
    }
    read_xml_field(element, "m_dx", s.m_dx);
    read_xml_field(element, "m_dy", s.m_dy);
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
    read_xml_field(element, "area", entry.area);
    read_xml_field(element, "sign", entry.sign);
    read_xml_field(element, "interior", entry.interior);
    read_xml_field(element, "isClosed", entry.isClosed);
    read_xml_field(element, "id", entry.id);
    read_xml_field(element, "selected", entry.selected);
    read_xml_field(element, "active", entry.active);
    read_xml_field(element, "force", entry.force);
    read_xml_field(element, "hangerSpacing", entry.hangerSpacing);
    read_xml_field(element, "hangerSize", entry.hangerSize);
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
    read_xml_field(*root, "type", set.type);
    read_xml_field(*root, "RefWidth", set.RefWidth);
    read_xml_field(*root, "RefHeight", set.RefHeight);
    if (const XMLElement* parameters = root->FirstChildElement("AssociatedContouringData"))
        set.contouringData.ReadXml(*parameters);
    return true;
}

} // namespace ov::app
