// The sets of inks that a printer can be loaded with, and the lists from which `-I` picks one.
#pragma once

#include "gateways/ink/stylus7600.h"

namespace ov::stylus7600 {

struct InkSet {
    std::string_view name;
    std::string_view seven_ink_name;
    ink::Stylus7600Inks::Mode mode;
    ink::Stylus7600Inks::Kind kind;
};

struct InkChoice {
    InkSet set;
    bool seven_inks = false;
};

/// Two halves, of which the second does without light light black. A model may offer less than it accepts.
struct InkSetList {
    std::span<const InkSet> first_half;
    std::span<const InkSet> second_half;
    std::size_t offered = 0;

    std::vector<std::string> names() const;
    /// A position beyond the list gives its first set.
    InkChoice choose(int position) const;
};

extern const InkSetList kPigmentSets;
extern const InkSetList kPigmentSetsWithSeven;
extern const InkSetList kProSets;
extern const InkSetList kProSetsWithSeven;
extern const InkSetList kGenericSets;

} // namespace ov::stylus7600
