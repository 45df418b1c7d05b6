// The Canon imagePROGRAF PRO printers that gw_canon_xml serves, one per program name.
#pragma once

#include <string_view>

namespace ov::canon {

/// The capability answer of an installation without a printer.
enum class BuiltInText { None, Pro1000, Pro2000, Pro2100 };

struct Model {
    std::string_view key;
    /// The product name with which the printer answers a search.
    std::string_view discovery_name;
    int index = 0;
    float max_width_in = 17.0f;
    float max_length_in = 43.0f;
    int type_code = 0;
    int sub_code = 0;
    BuiltInText built_in = BuiltInText::None;

    /// The PRO-1000 is a desktop printer for sheets; the others take rolls.
    bool is_desktop() const { return index == 0; }
};

/// The row whose key begins the program's name (within its first 12 letters, in any case); a name that matches none
/// gets the defaults.
const Model& model_of_program(std::string_view base_name);

} // namespace ov::canon
