#include "gateways/escp/media.h"

#include "formats/text.h"

namespace ov::escp {
namespace {

// Paper setting, values A to C, negative flag, and the feed adjustment where it differs from the paper setting. The
// feed adjustments of plain, photo glossy, premium glossy and luster paper, enhanced matte paper and glossy film are
// those of the public record; the other rows are our own, not yet proven on a printer.
constexpr Medium kMedia[] = {
    {"Plain Paper", {107, 0, 0, 1, false}, Finish::Plain},
    {"Enhanced Matte Paper", {104, 0, 0, 2, false, 0}, Finish::Matte},
    {"Doubleweight Matte Paper", {0, 0, 240, 2, false}, Finish::Matte},
    {"Glossy Paper - Photo Weight", {107, 0, 0, 2, false}, Finish::Glossy},
    {"Premium Gloss Photo Paper", {91, 0, 0, 2, false, 128}, Finish::Glossy},
    {"Premium Semigloss Photo Paper", {92, 0, 0, 2, false}, Finish::Glossy},
    {"Photo Glossy Paper", {103, 0, 0, 2, false}, Finish::Glossy},
    {"Photo Semigloss Paper", {99, 0, 0, 2, false}, Finish::Glossy},
    {"Premium Luster Photo Paper", {102, 0, 0, 3, true, 128}, Finish::Glossy},
    {"Watercolor Paper - Radiant White", {108, 0, 0, 3, false}, Finish::FineArt},
    {"Smooth Fine Art Paper(Roll)", {113, 0, 0, 4, false}, Finish::FineArt},
    {"Smooth Fine Art Paper(Sheet)", {123, 0, 1, 7, false}, Finish::FineArt},
    {"Textured Fine Art Paper(Roll)", {116, 0, 0, 4, false}, Finish::FineArt},
    {"Textured Fine Art Paper(Sheet)", {124, 0, 1, 7, false}, Finish::FineArt},
    {"Glossy Film", {102, 0, 0, 1, false, 109}, Finish::Glossy},
    {"Synthetic Paper", {135, 26, 0, 1, false}, Finish::Matte},
    {"Adhesive Synthetic Paper", {129, 26, 0, 2, false}, Finish::Matte},
    {"Heavyweight Polyester Banner", {131, 26, 0, 2, false}, Finish::Matte},
    {"Adhesive Vinyl", {95, 0, 0, 3, false}, Finish::Matte},
    {"Tyvek Brillion", {96, 26, 0, 2, false}, Finish::Matte},
    {"Semigloss Proofing Paper-A", {107, 0, 0, 2, false}, Finish::Glossy},
    {"Canvas", {93, 0, 0, 3, true}, Finish::FineArt},
    {"Backlight Film", {112, 51, 0, 2, true}, Finish::Glossy},
};

} // namespace

const Medium* find_medium(std::string_view name)
{
    for (const Medium& medium : kMedia)
        if (equals_ignoring_case(medium.name, name))
            return &medium;
    return nullptr;
}

} // namespace ov::escp
