/*
 * Finds the medium whose settings fit a paper name from the print setup. The name is first tried
 * as it stands, against the alias table and then against the media known to the ESC/P code. If
 * that fails and the last word is a paper form, the name is tried once more without it. Both
 * attempts go through the same helper, so an alias works with or without the form, and a null
 * result means that neither attempt found anything.
 */
#include "gateways/stylus7600/media_names.h"

#include "formats/text.h"

namespace ov::stylus7600 {
namespace {

// One row of the table below. The views point at string literals, so rows can be compared and
// passed on without copying.
struct Alias {
    // Compared as a whole and in any letter case. Should two rows share a name, the first would
    // win.
    std::string_view name;
    // Goes straight to escp::find_medium and is not looked up among the aliases again, so it has
    // to be a name known there; a row that points to another alias would not be followed.
    std::string_view nearest;
};

// The media that the print setup offers, each with the known medium that is most like it. A name also covers itself
// with " Roll" or " Sheet" appended, unless that has a row of its own.
constexpr Alias kAliases[] = {
    {"Adhesive Enhanced Synthetic Paper", "Adhesive Synthetic Paper"},
    {"Enhanced Adhesive Synthetic Paper", "Adhesive Synthetic Paper"},
    {"Canvas Matte", "Canvas"},
    {"Canvas Satin", "Canvas"},
    {"Exhibition Canvas Gloss", "Canvas"},
    {"Exhibition Canvas Matte", "Canvas"},
    {"Exhibition Canvas Satin", "Canvas"},
    {"Double Sided Matte Paper", "Doubleweight Matte Paper"},
    {"Double Weight Matte", "Doubleweight Matte Paper"},
    {"Archival Matte Paper", "Enhanced Matte Paper"},
    {"Enhanced Matte", "Enhanced Matte Paper"},
    {"Photo Quality Ink Jet", "Enhanced Matte Paper"},
    {"Photo Quality Ink Jet Paper", "Enhanced Matte Paper"},
    {"Premium Presentation Matte", "Enhanced Matte Paper"},
    {"Presentation Matte", "Enhanced Matte Paper"},
    {"Presentation Paper Matte", "Enhanced Matte Paper"},
    {"Singleweight Matte", "Enhanced Matte Paper"},
    {"Ultra Premium Presentation Matte", "Enhanced Matte Paper"},
    {"Photo Quality Glossy Film", "Glossy Film"},
    {"Photo Glossy", "Photo Glossy Paper"},
    {"Photo Paper", "Photo Glossy Paper"},
    {"Photo Paper Glossy", "Photo Glossy Paper"},
    {"Photo Paper Gloss 250", "Premium Gloss Photo Paper"},
    {"Premium Glossy Photo", "Premium Gloss Photo Paper"},
    {"Premium Glossy Photo 170", "Premium Gloss Photo Paper"},
    {"Premium Glossy Photo 250", "Premium Gloss Photo Paper"},
    {"Premium Glossy Photo Paper", "Premium Gloss Photo Paper"},
    {"Premium Glossy Photo Paper (170)", "Premium Gloss Photo Paper"},
    {"Premium Glossy Photo Paper (250)", "Premium Gloss Photo Paper"},
    {"Premium Glossy Photo Paper(250)", "Premium Gloss Photo Paper"},
    {"Premium Photo Glossy", "Premium Gloss Photo Paper"},
    {"Premium Photo Paper Glossy", "Premium Gloss Photo Paper"},
    {"Ultra Premium Glossy", "Premium Gloss Photo Paper"},
    {"Exhibition Fiber Paper", "Premium Luster Photo Paper"},
    {"Premium Luster Photo", "Premium Luster Photo Paper"},
    {"Premium Luster Photo 250", "Premium Luster Photo Paper"},
    {"Premium Luster Photo 260", "Premium Luster Photo Paper"},
    {"Premium Luster Photo Paper (260)", "Premium Luster Photo Paper"},
    {"Ultra Premium Luster Photo Paper", "Premium Luster Photo Paper"},
    {"Ultra Premium Photo Luster", "Premium Luster Photo Paper"},
    {"Ultra Premium Photo Paper Luster", "Premium Luster Photo Paper"},
    {"Premium Photo Paper Semi-Gloss", "Premium Semigloss Photo Paper"},
    {"Premium Photo Paper Semigloss", "Premium Semigloss Photo Paper"},
    {"Premium Photo Semigloss", "Premium Semigloss Photo Paper"},
    {"Premium Semigloss Photo", "Premium Semigloss Photo Paper"},
    {"Premium Semigloss Photo 170", "Premium Semigloss Photo Paper"},
    {"Premium Semigloss Photo 250", "Premium Semigloss Photo Paper"},
    {"Premium Semigloss Photo Paper (170)", "Premium Semigloss Photo Paper"},
    {"Premium Semigloss Photo Paper (250)", "Premium Semigloss Photo Paper"},
    {"Premium Semimatte Photo Paper (260)", "Premium Semigloss Photo Paper"},
    {"Premium Semimatte Photo Paper 250", "Premium Semigloss Photo Paper"},
    {"Premium Semimatte Photo Paper 260", "Premium Semigloss Photo Paper"},
    {"Premium Semimatte Photo Paper(250)", "Premium Semigloss Photo Paper"},
    {"Epson Proofing Paper Commercial", "Semigloss Proofing Paper-A"},
    {"Epson Proofing Paper Semimatte", "Semigloss Proofing Paper-A"},
    {"Epson Proofing Paper White Semimatte", "Semigloss Proofing Paper-A"},
    {"Proofing Paper Publication", "Semigloss Proofing Paper-A"},
    {"Proofing Paper Semimatte", "Semigloss Proofing Paper-A"},
    {"Smooth Fine Art Roll", "Smooth Fine Art Paper(Roll)"},
    {"Ultra Smooth Fine Art Paper(325)", "Smooth Fine Art Paper(Roll)"},
    {"Ultra Smooth Fine Art Roll", "Smooth Fine Art Paper(Roll)"},
    {"Enhanced Matte Poster Board", "Smooth Fine Art Paper(Sheet)"},
    {"Hot Press Bright", "Smooth Fine Art Paper(Sheet)"},
    {"Hot Press Natural", "Smooth Fine Art Paper(Sheet)"},
    {"Smooth Fine Art", "Smooth Fine Art Paper(Sheet)"},
    {"Ultra Smooth Fine Art", "Smooth Fine Art Paper(Sheet)"},
    {"Ultra Smooth Fine Art Paper(505)", "Smooth Fine Art Paper(Sheet)"},
    {"UltraSmooth Fine Art Paper", "Smooth Fine Art Paper(Sheet)"},
    {"Enhanced Synthetic Paper", "Synthetic Paper"},
    {"Textured Fine Art Roll", "Textured Fine Art Paper(Roll)"},
    {"Velvet Fine Art Roll", "Textured Fine Art Paper(Roll)"},
    {"Cold Press Bright", "Textured Fine Art Paper(Sheet)"},
    {"Cold Press Natural", "Textured Fine Art Paper(Sheet)"},
    {"Textured Fine Art", "Textured Fine Art Paper(Sheet)"},
    {"Velvet Fine Art", "Textured Fine Art Paper(Sheet)"},
    {"Velvet Fine Art Paper", "Textured Fine Art Paper(Sheet)"},
};

// One attempt, without touching the ending of the name. Null when the name is neither an alias nor
// a known medium.
const escp::Medium* find_exactly(std::string_view name)
{
    // Aliases go before the known media, so a row here would override a known medium of the same
    // name. A match ends the search, whatever find_medium then returns.
    for (const Alias& alias : kAliases)
        if (equals_ignoring_case(alias.name, name))
            return escp::find_medium(alias.nearest);
    return escp::find_medium(name);
}

} // namespace

// The full name has to be tried before the shortened one, because some rolls have rows of their
// own. "Smooth Fine Art Roll" leads to the paper for rolls, while "Smooth Fine Art", which is left
// without the last word, leads to the one for sheets.
const escp::Medium* lookup_media(std::string_view name)
{
    if (const escp::Medium* medium = find_exactly(name))
        return medium;
    // Without a blank this is npos, and adding 1 wraps to 0, so the whole name counts as its last
    // word. With a blank at the very end the last word is empty and matches no form.
    const std::size_t blank = name.rfind(' ');
    // Lowered because the comparison below is exact, while the names are matched in any letter
    // case.
    const std::string form = to_lower(name.substr(blank + 1));
    // "Canvas Matte Roll" has no row, so it is looked up as "Canvas Matte" and gives "Canvas".
    // Just one word is dropped, and an ending such as "(Roll)" without a blank before it does not
    // count as a form.
    return form == "roll" || form == "sheet" ? find_exactly(name.substr(0, blank)) : nullptr;
}

} // namespace ov::stylus7600
