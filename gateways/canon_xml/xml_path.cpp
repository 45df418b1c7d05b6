#include "gateways/canon_xml/xml_path.h"

#include "formats/text.h"

namespace ov::canon {
namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

struct Step {
    std::string name;
    std::optional<int> position;
    std::optional<std::pair<std::string, std::string>> attribute;
};

/// Nothing for a step that is not written as the reader knows them.
std::optional<Step> parse_step(std::string_view text)
{
    Step step;
    const std::size_t bracket = text.find('[');
    step.name = std::string(text.substr(0, bracket));
    if (bracket == std::string_view::npos)
        return step;
    if (!text.ends_with(']'))
        return std::nullopt;
    const std::string_view inside = text.substr(bracket + 1, text.size() - bracket - 2);
    if (inside.starts_with('@')) {
        const std::size_t equals = inside.find("='");
        if (equals == std::string_view::npos || !inside.ends_with('\'') || inside.size() < equals + 3)
            return std::nullopt;
        step.attribute.emplace(std::string(inside.substr(1, equals - 1)),
                               std::string(inside.substr(equals + 2, inside.size() - equals - 3)));
        return step;
    }
    const std::optional<int> position = parse_number<int>(inside);
    if (!position || *position < 1)
        return std::nullopt;
    step.position = position;
    return step;
}

const XMLElement* take_step(const XMLNode& parent, const Step& step)
{
    const XMLElement* first = parent.FirstChildElement(step.name.c_str());
    if (step.attribute) {
        // From the first element of the step's name on, every later sibling is a candidate, whatever its name.
        for (const XMLElement* candidate = first; candidate; candidate = candidate->NextSiblingElement()) {
            const char* value = candidate->Attribute(step.attribute->first.c_str());
            if (value && value == step.attribute->second)
                return candidate;
        }
        return nullptr;
    }
    const XMLElement* element = first;
    for (int position = 1; element && position < step.position.value_or(1); ++position)
        element = element->NextSiblingElement(step.name.c_str());
    return element;
}

struct Reached {
    const XMLElement* element = nullptr;
    std::optional<std::string> attribute; ///< the name of a last "@" step
};

Reached resolve(const tinyxml2::XMLDocument& document, std::string_view path)
{
    const std::vector<std::string_view> steps = split(path, '/');
    const XMLNode* node = &document;
    Reached reached;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        if (steps[at].starts_with('@') && at + 1 == steps.size() && at > 0) {
            reached.attribute = std::string(steps[at].substr(1));
            return reached;
        }
        const std::optional<Step> step = parse_step(steps[at]);
        const XMLElement* next = step ? take_step(*node, *step) : nullptr;
        if (!next)
            return {};
        reached.element = next;
        node = next;
    }
    return reached;
}

std::string_view local_name(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

} // namespace

const XMLElement* xml_resolve_path(const tinyxml2::XMLDocument& document, std::string_view path)
{
    const Reached reached = resolve(document, path);
    return reached.attribute ? nullptr : reached.element;
}

std::optional<std::string> xml_read_text(const tinyxml2::XMLDocument& document, std::string_view path)
{
    const Reached reached = resolve(document, path);
    if (!reached.element)
        return std::nullopt;
    if (reached.attribute) {
        const char* value = reached.element->Attribute(reached.attribute->c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    const char* text = reached.element->GetText();
    return std::string(text ? text : "");
}

const tinyxml2::XMLDocument* XmlFiles::document(const std::filesystem::path& file)
{
    std::error_code problem;
    const auto changed = std::filesystem::last_write_time(file, problem);
    const std::uintmax_t size = problem ? 0 : std::filesystem::file_size(file, problem);
    if (problem) {
        files_.erase(file);
        return nullptr;
    }
    Entry& entry = files_[file];
    if (!entry.document || entry.changed != changed || entry.size != size) {
        entry = {changed, size, std::make_unique<tinyxml2::XMLDocument>()};
        if (entry.document->LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS)
            entry.document.reset();
    }
    return entry.document.get();
}

std::optional<std::string> XmlFiles::read_text(const std::filesystem::path& file, std::string_view path)
{
    const tinyxml2::XMLDocument* parsed = document(file);
    return parsed ? xml_read_text(*parsed, path) : std::nullopt;
}

std::optional<int> XmlFiles::count_children(const std::filesystem::path& file, std::string_view path,
                                            std::string_view wanted)
{
    const tinyxml2::XMLDocument* parsed = document(file);
    const XMLElement* element = parsed ? xml_resolve_path(*parsed, path) : nullptr;
    if (!element)
        return std::nullopt;
    int count = 0;
    for (const XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        count += equals_ignoring_case(local_name(child->Name()), wanted) ? 1 : 0;
    return count;
}

std::optional<int> XmlFiles::find_index(const std::filesystem::path& file, std::string_view path, std::string_view text)
{
    const tinyxml2::XMLDocument* parsed = document(file);
    const XMLElement* element = parsed ? xml_resolve_path(*parsed, path) : nullptr;
    int position = 1;
    for (; element; element = element->NextSiblingElement(element->Name()), ++position) {
        const char* own = element->GetText();
        if (equals_ignoring_case(own ? own : "", text))
            return position;
    }
    return std::nullopt;
}

} // namespace ov::canon
