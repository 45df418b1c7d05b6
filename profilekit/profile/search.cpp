// Testing a header against search criteria.
#include "profilekit/profilekit.h"

#include <tuple>

namespace {

// Leaves out the time of day. Tuples compare year, then month, then day, so 31 December 2020 comes
// before 1 January 2021.
auto day_of(const icDateTime& date)
{
    return std::tuple(date.year, date.month, date.day);
}

auto values_of(const icXYZNumber& xyz)
{
    return std::tuple(xyz.X, xyz.Y, xyz.Z);
}

bool meets(const icHeader& header, const icSearchCriterion& criterion)
{
    const auto& wanted = criterion.value;
    switch (criterion.field) {
    case icSearchDeviceClass:
        return header.deviceClass == wanted.number;
    case icSearchColorSpace:
        return header.colorSpace == wanted.number;
    case icSearchPcs:
        return header.pcs == wanted.number;
    case icSearchCmmId:
        return header.cmmId == wanted.number;
    case icSearchPlatform:
        return header.platform == wanted.number;
    case icSearchFlags:
        return header.flags == wanted.number;
    case icSearchManufacturer:
        return header.manufacturer == wanted.number;
    case icSearchModel:
        return header.model == wanted.number;
    case icSearchAttributesHigh:
        // The 64-bit attributes are matched in halves, each against a 32-bit number: the shift
        // leaves the high half, and the cast below keeps the low one.
        return header.attributes >> 32 == wanted.number;
    case icSearchAttributesLow:
        return static_cast<std::uint32_t>(header.attributes) == wanted.number;
    case icSearchRenderingIntent:
        return header.renderingIntent == wanted.number;
    case icSearchIlluminant:
        // Compares the stored integers exactly, without a tolerance.
        return values_of(header.illuminant) == values_of(wanted.illuminant);
    case icSearchVersion:
        return header.version == wanted.number;
    case icSearchDateBefore:
        // Strict, like the test for a later date: a profile from the wanted day itself meets only
        // icSearchDateEqual.
        return day_of(header.date) < day_of(wanted.date);
    case icSearchDateEqual:
        return day_of(header.date) == day_of(wanted.date);
    case icSearchDateAfter:
        return day_of(header.date) > day_of(wanted.date);
    case icSearchCreator:
        return header.creator == wanted.number;
    }
    // A criterion with an unknown field rules nothing out.
    return true;
}

} // namespace

int icProfileCheck(const icSearch_t* search, const icHeader* header)
{
    // All criteria must be met, and the first miss ends the search. A count of 0 accepts every
    // header.
    for (int i = 0; i < search->count; ++i) {
        if (!meets(*header, search->criteria[i]))
            return icBadProfile;
    }
    return icOk;
}
