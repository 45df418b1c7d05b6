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

/// A segment's fields before its `m_uvects` list, then those after it.
template <class Segment, class Field>
void segment_fields(Segment& s, Field&& field)
{
    field("x1", s.x1);
    field("y1", s.y1);
    field("x2", s.x2);
    field("y2", s.y2);
    field("x3", s.x3);
    field("y3", s.y3);
    field("bulge", s.bulge);
    field("R", s.R);
    field("cx", s.cx);
    field("cy", s.cy);
    field("theta1", s.theta1);
    field("theta2", s.theta2);
}

template <class Segment, class Field>
void segment_chord_fields(Segment& s, Field&& field)
{
    field("m_dx", s.m_dx);
    field("m_dy", s.m_dy);
}

/// An entry's fields after its `Segments` list.
template <class Entry, class Field>
void entry_fields(Entry& entry, Field&& field)
{
    field("area", entry.area);
    field("sign", entry.sign);
    field("interior", entry.interior);
    field("isClosed", entry.isClosed);
    field("id", entry.id);
    field("selected", entry.selected);
    field("active", entry.active);
    field("force", entry.force);
    field("hangerSpacing", entry.hangerSpacing);
    field("hangerSize", entry.hangerSize);
}

/// The document's fields after its `contours` list.
template <class Set, class Field>
void set_fields(Set& set, Field&& field)
{
    field("type", set.type);
    field("RefWidth", set.RefWidth);
    field("RefHeight", set.RefHeight);
}

} // namespace

void WriteContourSegment(XMLPrinter& printer, const CContourSegment& s)
{
    printer.OpenElement("Segment");
    segment_fields(s, XmlFieldWriter{printer});
    printer.OpenElement("m_uvects");
    write_xml_field(printer, "m_uvect", s.m_uvect[0]);
    write_xml_field(printer, "m_uvect", s.m_uvect[1]);
    printer.CloseElement();
    segment_chord_fields(s, XmlFieldWriter{printer});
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
    entry_fields(entry, XmlFieldWriter{printer});
    printer.CloseElement();
}

std::string PrintContourDocument(const CContourSet& set)
{
    XMLPrinter printer(nullptr, false);
    printer.OpenElement("OrvalestraContour");
    set_fields(set, XmlFieldWriter{printer});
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
    segment_fields(s, XmlFieldReader{element});
    if (const XMLElement* vector = element.FirstChildElement("m_uvects")) {
        const XMLElement* first = vector->FirstChildElement("m_uvect");
        s.m_uvect[0] = xml_number<float>(first);
        s.m_uvect[1] = xml_number<float>(first ? first->NextSiblingElement("m_uvect") : nullptr);
    }
    segment_chord_fields(s, XmlFieldReader{element});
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
    entry_fields(entry, XmlFieldReader{element});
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
    set_fields(set, XmlFieldReader{*root});
    if (const XMLElement* parameters = root->FirstChildElement("AssociatedContouringData"))
        set.contouringData.ReadXml(*parameters);
    return true;
}

} // namespace ov::app
