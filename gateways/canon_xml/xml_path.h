// Reading values out of the printer's XML files by paths such as
// "cmd/ivec:contents/ivec:param_set/ivec:inputbinid[2]/@inputbin".
//
// A path is resolved from the document's top-level elements, one step per "/": a name takes the first child of
// that name; "name[N]" the N-th (from 1); "name[@key='value']", among the first child of that name and every
// sibling after it whatever its name, the first whose attribute has exactly that value; a last step "@key" the
// attribute. Names are compared exactly, prefix included.
#pragma once

#include <tinyxml2.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ov::canon {

/// The element that a path reaches in a parsed document, or null.
const tinyxml2::XMLElement* xml_resolve_path(const tinyxml2::XMLDocument& document, std::string_view path);
/// The text (or attribute value) that a path reaches; an element without text gives "".
std::optional<std::string> xml_read_text(const tinyxml2::XMLDocument& document, std::string_view path);

/// The printer's files of one run. Each is parsed once, until it changes on disk.
class XmlFiles {
public:
    /// Null when the file is missing or is no XML.
    const tinyxml2::XMLDocument* document(const std::filesystem::path& file);

    std::optional<std::string> read_text(const std::filesystem::path& file, std::string_view path);
    /// The children of the element reached whose name, after any prefix, is `local_name` in any letter case.
    std::optional<int> count_children(const std::filesystem::path& file, std::string_view path,
                                      std::string_view local_name);
    /// The position (from 1) among the element reached and its later siblings of the same name of the first whose
    /// text is `text` in any letter case; nothing when none is.
    std::optional<int> find_index(const std::filesystem::path& file, std::string_view path, std::string_view text);

private:
    struct Entry {
        std::filesystem::file_time_type changed;
        std::uintmax_t size = 0;
        std::unique_ptr<tinyxml2::XMLDocument> document;
    };
    std::map<std::filesystem::path, Entry> files_;
};

} // namespace ov::canon
