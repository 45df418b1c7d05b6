// The first line is a path, the rest a document of the printer's; the reader must neither crash nor read outside.
#include "gateways/canon_xml/xml_path.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t line = text.find('\n');
    if (line == std::string::npos)
        return 0;
    tinyxml2::XMLDocument document;
    if (document.Parse(text.c_str() + line + 1, text.size() - line - 1) != tinyxml2::XML_SUCCESS)
        return 0;
    (void)ov::canon::xml_read_text(document, std::string_view(text).substr(0, line));
    (void)ov::canon::xml_resolve_path(document, std::string_view(text).substr(0, line));
    return 0;
}
