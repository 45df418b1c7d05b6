/*
 * Builds the numbered lists of ink sets and turns a position into a set. Positions run through the
 * first half and then on through the second, whose sets use their seven-ink names. The order of
 * the arrays is therefore the numbering that users see, and a new entry shifts all positions after
 * it.
 */
#include "gateways/stylus7600/ink_sets.h"

namespace ov::stylus7600 {
namespace {

using Mode = ink::Stylus7600Inks::Mode;
using Kind = ink::Stylus7600Inks::Kind;

constexpr InkSet kPhoto{"KCMYcm Pigment", "KCMYcm7 Pigment", Mode::Colour, Kind::Photo};
constexpr InkSet kMatte{"KMCMYcm Pigment", "KMCMYcm7 Pigment", Mode::Colour, Kind::Matte};
constexpr InkSet kDye{"KCMYcm Dye", "KCMYcm7 Dye", Mode::Colour, Kind::Dye};
constexpr InkSet kBlacks{"K Pigment", "K7 Pigment", Mode::Blacks, Kind::Photo};
constexpr InkSet kMatteBlacks{"K Matte Pigment", "K7 Matte Pigment", Mode::Blacks, Kind::Matte};
constexpr InkSet kGray{"Gray Pigment", "Gray7 Pigment", Mode::Gray, Kind::Photo};
constexpr InkSet kMatteGray{"Gray Matte Pigment", "Gray7 Matte Pigment", Mode::Gray, Kind::Matte};
// Mode and kind are those of kPhoto; only the names differ.
constexpr InkSet kEmbed{"Embed", "Embed7", Mode::Colour, Kind::Photo};

constexpr InkSet kPigments[] = {kPhoto, kMatte, kBlacks, kMatteBlacks, kGray, kMatteGray};
constexpr InkSet kAll[] = {kPhoto, kMatte, kDye, kBlacks, kMatteBlacks, kGray, kMatteGray, kEmbed};
constexpr InkSet kAllButDye[] = {kPhoto, kMatte, kBlacks, kMatteBlacks, kGray, kMatteGray, kEmbed};

constexpr std::size_t kLastPosition = 21;

} // namespace

constexpr InkSetList kPigmentSets{kPigments, kPigments, 6};
constexpr InkSetList kPigmentSetsWithSeven{kPigments, kPigments, 12};
// Lists 7 of its 16 positions; kEmbed, at position 7, and the whole seven-ink half can still be
// chosen.
constexpr InkSetList kProSets{kAll, kAll, 7};
constexpr InkSetList kProSetsWithSeven{kAll, kAll, 16};
constexpr InkSetList kGenericSets{kAllButDye, kAll, 15};

std::vector<std::string> InkSetList::names() const
{
    std::vector<std::string> names;
    for (const InkSet& set : first_half)
        names.emplace_back(set.name);
    for (const InkSet& set : second_half)
        names.emplace_back(set.seven_ink_name);
    // The offered count must not exceed both halves together, or this would append empty names.
    names.resize(offered);
    return names;
}

InkChoice InkSetList::choose(int position) const
{
    // A negative position becomes a huge index and so ends at the first set too.
    auto index = static_cast<std::size_t>(position);
    if (index > kLastPosition)
        index = 0;
    if (index < first_half.size())
        return {first_half[index], false};
    index -= first_half.size();
    // In kGenericSets position 9 becomes 9 - 7 = 2, the dye set with seven inks. An index past
    // this half, from a position of 21 or less, gives the half's first set.
    return {second_half[index < second_half.size() ? index : 0], true};
}

} // namespace ov::stylus7600
