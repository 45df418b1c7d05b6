/*
 * Writes the XML that describes a printer's inks, qualities, media and page sizes, picks
 * ready-made descriptions, and puts a binary header before a payload. An Element opens its tag
 * when it is made and closes it when its scope ends, so the nesting of C++ blocks is the nesting
 * of the document. All helpers append to the one printer that they are handed, which makes the
 * order of calls the order of the output.
 */
#include "gateways/canon_xml/capability.h"

#include "formats/byte_io.h"
#include "gateways/canon_xml/builtin_texts.h"

#include <tinyxml2.h>

namespace ov::canon {
namespace {

constexpr std::uint32_t kCanonDescription = 9;

struct Element {
    // The printer keeps the pointer to the name until the element is closed, so the name must live
    // that long; the string literals used here do.
    Element(tinyxml2::XMLPrinter& printer, const char* name) : printer_(printer) { printer_.OpenElement(name); }
    ~Element() { printer_.CloseElement(); }
    // A copy would close the same element a second time.
    Element(const Element&) = delete;

    tinyxml2::XMLPrinter& printer_;
};

void text_element(tinyxml2::XMLPrinter& printer, const char* name, const std::string& text)
{
    // The object needs a name: an unnamed temporary would be destroyed at once and close the tag
    // before the text is written.
    const Element element(printer, name);
    // The printer escapes characters such as & and <, so the text is passed as it is.
    printer.PushText(text.c_str());
}

void number_element(tinyxml2::XMLPrinter& printer, const char* name, double value)
{
    const Element element(printer, name);
    printer.PushText(value);
}

template <class Items>
void list_element(tinyxml2::XMLPrinter& printer, const char* name, const char* item, const Items& items)
{
    // Without items this still writes the outer element, empty. It carries no count, unlike the
    // lists that capability_document() writes itself.
    const Element element(printer, name);
    for (const std::string& text : items)
        text_element(printer, item, text);
}

void write_medium(tinyxml2::XMLPrinter& printer, const CanonMedium& medium)
{
    const Element element(printer, "Medium");
    text_element(printer, "Name", medium.name);
    text_element(printer, "InkSupported", medium.ink_type);
    text_element(printer, "UnsupportedPageSizes", medium.unsupported_sizes);
    text_element(printer, "Recommended25mmMargins", medium.recommended_25mm_margins);
    text_element(printer, "PrintableArea", medium.printable_area);
    text_element(printer, "MediumSupportsBorderless", medium.borderless);
    list_element(printer, "Qualities", "Quality", medium.qualities);
    list_element(printer, "Trays", "Tray", medium.trays);
}

void write_page_size(tinyxml2::XMLPrinter& printer, const CanonPageSize& page)
{
    const Element element(printer, "PageSize");
    text_element(printer, "Name", page.name);
    text_element(printer, "SupportsBorderless", page.borderless ? "true" : "false");
    number_element(printer, "Width", page.width_in);
    number_element(printer, "Height", page.height_in);
    // Stays open to the end of the function. Locals are destroyed in reverse order, so Margins is
    // closed before PageSize.
    const Element margins(printer, "Margins");
    for (const double margin : page.margins)
        number_element(printer, "Margin", margin);
}

} // namespace

std::string capability_document(const Model& model, const std::vector<CanonMedium>& media,
                                const std::vector<CanonPageSize>& pages)
{
    tinyxml2::XMLPrinter printer;
    {
        // The block ends before the text is fetched, as the closing tags are written only when
        // these objects are destroyed.
        const Element query(printer, "Query");
        // Attributes have to follow the opening of their element directly, before any text or
        // child is written.
        printer.PushAttribute("type", "9");
        {
            const Element inks(printer, "InkSets");
            // The count is written by hand and must be changed together with the names in the list
            // below.
            printer.PushAttribute("num", 4);
            printer.PushText("Photo,Matte,GrayPhoto,GrayMatte");
        }
        {
            const Element dpis(printer, "Dpis");
            printer.PushAttribute("num", 3);
            printer.PushText("300.0,600.0,1200.0");
        }
        {
            const Element qualities(printer, "Qualities");
            printer.PushAttribute("num", 3);
            printer.PushText("fine,normal,draft");
        }
        text_element(printer, "DoesCopies", "NO");
        const bool desktop = model.is_desktop();
        number_element(printer, "PrinterModel", model.index);
        number_element(printer, "SupportsSheetsOnly", desktop ? 1 : 0);
        number_element(printer, "TraySelectionForRoll", desktop ? 0 : 1);
        // 89 mm are converted to inches, about 3.504; the other minimum sizes are written as they
        // stand.
        number_element(printer, "MinimumWidth", desktop ? 89 / 25.4 : 8);
        number_element(printer, "MinimumHeight", desktop ? 5 : 8);
        {
            const Element list(printer, "Media");
            // Taken from the same vector as the loop below, so the count and the elements agree.
            printer.PushAttribute("num", static_cast<int>(media.size()));
            for (const CanonMedium& medium : media)
                write_medium(printer, medium);
        }
        {
            const Element list(printer, "PageSizes");
            printer.PushAttribute("num", static_cast<int>(pages.size()));
            for (const CanonPageSize& page : pages)
                write_page_size(printer, page);
        }
        // This list and its parameter need no block of their own: they are the last children, and
        // the end of the outer block closes the parameter, the list and then the query.
        const Element list(printer, "ExtendedParameters");
        printer.PushAttribute("num", 1);
        const Element parameter(printer, "ExtendedParameter");
        text_element(printer, "Name", "Apply solid ClearCoat");
        text_element(printer, "Type", "CheckBox");
        text_element(printer, "Command", "-L");
    }
    // The printed text and its terminating zero.
    return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize()));
}

std::string_view built_in_description(BuiltInText text)
{
    // There is no default case, so a compiler can warn when a new enumerator is not handled. None
    // leads to the empty view at the end.
    switch (text) {
    case BuiltInText::None:
        break;
    case BuiltInText::Pro1000:
        return kBuiltInPro1000;
    case BuiltInText::Pro2000:
        return kBuiltInPro2000;
    case BuiltInText::Pro2100:
        return kBuiltInPro2100;
    }
    return {};
}

Bytes capability_block(std::string_view payload)
{
    ByteWriter out(std::endian::little);
    // The length covers the payload alone, without the 8 bytes of header. A payload of 5 bytes
    // gives a block of 13, which starts with 5, 0, 0, 0, 9, 0, 0, 0.
    out.u32(static_cast<std::uint32_t>(payload.size())).u32(kCanonDescription).bytes(payload);
    return out.take();
}

} // namespace ov::canon
