/*
 * Writes a contour set as XML and reads it back. Each level, from the document through its entries
 * to their segments, has a writer and a reader that visit the same field lists, so names and
 * fields cannot drift apart between the two directions. The lists carry their length in a `num`
 * attribute, which read_list checks and uses as a limit. A refusal at a lower level travels up as
 * false and ends the whole parse.
 */
#include "contours/core/contour_document.h"

#include "shell/core/xml_fields.h"

#include <algorithm>

namespace ov::app {
namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLPrinter;

/// Appends the items of the parent's list element, as many as its `num` attribute counts at the most. False when
/// that count is missing or below 1, or `read` refuses an item; no list at all is no item.
template <class Item, class Read>
bool read_list(const XMLElement& parent, const char* list_name, const char* item_name, std::vector<Item>& items,
               Read&& read)
{
    const XMLElement* list = parent.FirstChildElement(list_name);
    if (!list)
        return true;
    const char* const text = list->Attribute("num");
    // A missing, unreadable or negative count becomes 0 and is refused below. Raising it to 0
    // before the cast matters, since -2 as a std::size_t would be a huge limit.
    const std::size_t count = static_cast<std::size_t>(std::max(parse_number<int>(text ? text : "").value_or(0), 0));
    if (count < 1)
        return false;
    // With `num` at 3 and five items, three are read and the rest ignored; with `num` at 5 and
    // three items, all three are read and the list is accepted. The limit is compared with the
    // size of the whole vector, so items already in it use up part of the count.
    for (const XMLElement* element = list->FirstChildElement(item_name); element && items.size() < count;
         element = element->NextSiblingElement(item_name)) {
        Item item;
        // Items read before a refused one stay in `items`.
        if (!read(*element, item))
            return false;
        items.push_back(std::move(item));
    }
    return true;
}

/// A segment's fields before its `m_uvects` list, then those after it.
template <class Segment, class Field>
void segment_fields(Segment& s, Field&& field)
{
    // Called with a const segment and a writer, or a mutable one and a reader, so a field added
    // here is both saved and loaded. The names are those of the XML elements and must stay as they
    // are for existing documents to load.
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

// Separate from segment_fields because the `m_uvects` element is written between the two groups.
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
    // Both components use the same element name and are told apart by their order alone.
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
    // The reader stops after this many segments, so the number has to match what the loop below
    // writes.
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
    // The count and the loop must follow the same rule: entries that are not cuttable are left out
    // of both, and too low a number would make the reader drop entries at the end.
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
    // Without an `m_uvects` element the segment keeps the vector it had.
    if (const XMLElement* vector = element.FirstChildElement("m_uvects")) {
        const XMLElement* first = vector->FirstChildElement("m_uvect");
        s.m_uvect[0] = xml_number<float>(first);
        // The second component is the next sibling of the first, so the first must exist before it
        // can be asked for one.
        s.m_uvect[1] = xml_number<float>(first ? first->NextSiblingElement("m_uvect") : nullptr);
    }
    segment_chord_fields(s, XmlFieldReader{element});
}

bool ReadContourEntry(const XMLElement& element, CContourEntry& entry)
{
    // ReadContourSegment returns nothing and refuses nothing, while read_list expects an answer
    // for each item; the lambda supplies it.
    const auto read_segment = [](const XMLElement& item, CContourSegment& segment) {
        ReadContourSegment(item, segment);
        return true;
    };
    if (!read_list(element, "Segments", "Segment", entry.segments, read_segment))
        return false;
    entry_fields(entry, XmlFieldReader{element});
    return true;
}

// Fills `set` from the text and does not clear it first, so the caller should pass a fresh one.
// After false it may hold the entries read before the refusal.
bool ParseContourDocument(CContourSet& set, std::string_view text)
{
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (text.empty() || document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return false;
    const XMLElement* root = document.FirstChildElement("OrvalestraContour");
    if (!root)
        return false;
    if (!read_list(*root, "contours", "ContourEntry", set.entries, ReadContourEntry))
        return false;
    set_fields(set, XmlFieldReader{*root});
    // The contouring data is optional: without the element `set.contouringData` is left untouched
    // and the parse still succeeds.
    if (const XMLElement* parameters = root->FirstChildElement("AssociatedContouringData"))
        set.contouringData.ReadXml(*parameters);
    return true;
}

} // namespace ov::app
