/*
 * Finds the model for a program name by scanning a constant table and falls back to a default row.
 * Callers get a reference to static data, which stays valid for the whole run and is not theirs to
 * free.
 */
#include "gateways/canon_xml/models.h"

#include "formats/text.h"

namespace ov::canon {
namespace {

constexpr Model kModels[] = {
    {"canonipg1000", "PRO-1000 series", 0, 17.007874f, 47.244095f, 80, 5, BuiltInText::Pro1000},
    {"canonipg2000", "PRO-2000", 1, 24.25f, 708.65f, 81, 2, BuiltInText::Pro2000},
    {"canonipg4000", "PRO-4000", 2, 44.25f, 708.65f, 81, 3, BuiltInText::Pro2000},
    {"canonipg6000", "PRO-6000", 3, 60.25f, 708.65f, 81, 8, BuiltInText::Pro2000},
    {"canonipg2100", "PRO-2100", 4, 24.25f, 708.65f, 82, 2, BuiltInText::Pro2100},
    {"canonipg4100", "PRO-4100", 5, 44.25f, 708.65f, 82, 3, BuiltInText::Pro2100},
    {"canonipg6100", "PRO-6100", 6, 60.25f, 708.65f, 82, 8, BuiltInText::Pro2100},
};

constexpr Model kUnknownModel{};
// As long as each key in the table; a longer key could never match. CanonIPG2000x is cut to
// CanonIPG2000 and matches.
constexpr std::size_t kComparedLetters = 12;

} // namespace

const Model& model_of_program(std::string_view base_name)
{
    const std::string_view compared = base_name.substr(0, kComparedLetters);
    for (const Model& model : kModels)
        if (compared.size() == model.key.size() && equals_ignoring_case(compared, model.key))
            return model;
    return kUnknownModel;
}

} // namespace ov::canon
