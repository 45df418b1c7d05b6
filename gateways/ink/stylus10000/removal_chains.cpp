#include "gateways/ink/stylus10000/removal_chains.h"

namespace ov::ink::stylus10000 {

namespace {

constexpr ChainPoint kNarrowLargest[] = {{0, 0}, {0.1333f, 185}, {0.467f, 255}, {1, 255}};

constexpr ChainPoint kDyeLargest[] = {{0, 48}, {0.3f, 255}, {1, 255}};
constexpr ChainPoint kDyeSmallest[] = {{0, 48}, {0.09f, 0}, {0.45f, 115}, {1, 0}};
constexpr ChainPoint kDyeBlack[] = {{0, 255},      {0.031f, 185}, {0.1f, 165}, {0.1f, 170}, {0.137f, 165},
                                    {0.137f, 160}, {0.38f, 25},   {0.45f, 0},  {1, 0}};

constexpr ChainPoint kPigmentLargest[] = {{0, 60}, {0.1333f, 100}, {0.75f, 245}, {1, 255}};
constexpr ChainPoint kOlderLargest[] = {{0, 60}, {0.1333f, 110}, {0.75f, 250}, {1, 255}};
constexpr ChainPoint kPigmentSmallest[] = {{0, 12}, {0.75f, 50}, {1, 0}};
constexpr ChainPoint kPigmentBlack[] = {{0, 255}, {0.75f, 0}, {1, 0}};

constexpr ChainPoint kPhoto1440Largest[] = {{0, 36}, {0.039f, 28}, {0.1f, 110}, {0.25f, 180}, {0.45f, 245}, {1, 255}};
constexpr ChainPoint kPhoto1440Smallest[] = {{0, 36}, {0.039f, 60}, {0.45f, 100}, {1, 0}};
constexpr ChainPoint kPhoto1440Black[] = {{0, 255}, {0.06f, 200}, {0.06f, 210.98837f}, {0.25f, 95}, {0.45f, 0}, {1, 0}};
constexpr ChainPoint kPhoto360Largest[] = {{0, 36}, {0.25f, 155}, {0.45f, 235}, {1, 255}};
constexpr ChainPoint kPhoto360Smallest[] = {{0, 36}, {0.1f, 65}, {0.45f, 95}, {1, 0}};
constexpr ChainPoint kPhotoLargest[] = {{0, 36}, {0.25f, 165}, {0.45f, 245}, {1, 255}};
constexpr ChainPoint kPhotoSmallest[] = {{0, 36}, {0.1f, 70}, {0.45f, 100}, {1, 0}};
constexpr ChainPoint kPhotoBlack[] = {{0, 255}, {0.157f, 175}, {0.25f, 110}, {0.45f, 0}, {1, 0}};

constexpr ChainPoint kMatte1440Largest[] = {{0, 36}, {0.137f, 215}, {0.5f, 235}, {1, 255}};
constexpr ChainPoint kMatte1440Smallest[] = {{0, 36}, {0.0784f, 10}, {0.334f, 10}, {0.455f, 140}, {0.75f, 50}, {1, 0}};
constexpr ChainPoint kMatte1440Black[] = {{0, 255}, {0.157f, 231}, {0.353f, 157}, {0.5f, 0}, {1, 0}};
constexpr ChainPoint kMatte360Largest[] = {{0, 132}, {0.0784f, 205}, {0.451f, 255}, {1, 255}};
constexpr ChainPoint kMatte360Smallest[] = {{0, 132}, {0.5f, 120}, {1, 0}};
constexpr ChainPoint kMatte360Black[] = {{0, 255}, {0.5f, 0}, {1, 0}};
constexpr ChainPoint kMatteLargest[] = {{0, 48}, {0.294f, 255}, {1, 255}};
constexpr ChainPoint kMatteSmallest[] = {{0, 48}, {0.0392f, 10}, {0.2f, 10}, {0.5f, 130}, {0.75f, 50}, {1, 0}};
constexpr ChainPoint kMatteBlack[] = {{0, 255}, {0.2f, 220}, {0.373f, 110}, {0.5f, 0}, {1, 0}};

constexpr RemovalChains kNarrowChains{.largest = kNarrowLargest, .whole_levels = false};
constexpr RemovalTuning kNarrow{kNarrowChains, {0.4, 48 / 255.0}};
/// The 5500's black at its limit lays down less than the colour of a full gray, so it cannot stand in for colour: it
/// only darkens, and comes in late enough that the three-quarter tones stay open.
constexpr RemovalTuning k5500{kNarrowChains, {0.5, 1.0}};
/// The 1270's yellow lays down little below the middle of its curve and stops at two thirds of a solid cyan, the colour
/// of a gray follows it, and its black is weak at its limit. On the newer build, black carries the grays from the
/// lightest on, as light as each is asked to be, and takes no colour away.
constexpr RemovalTuning k1270{kNarrowChains, {0.05, 1.0}, true};
/// The older build's full corner is given and hands a full gray more of each colour, which would leave its dark grays
/// with a cast: it takes a share of the colour away from the first gray on, down to 0.8 of it under full black.
constexpr RemovalTuning kOlder1270{kNarrowChains, {0.05, 0.8, true}, true};
constexpr RemovalTuning kOlder{{kOlderLargest, kPigmentSmallest, kPigmentBlack}, {0.25, 60 / 255.0}};
constexpr RemovalTuning kOlderPigment{kOlder.chains, {0.4, 0.5}, true};
constexpr RemovalTuning kDye{{kDyeLargest, kDyeSmallest, kDyeBlack}, {0.45, 48 / 255.0}};
/// At 1440 the dye's yellow lays down about a third of the density asked for at the middle of its curve, and the
/// colour of a gray follows it: black makes up the rest from the lightest gray on, and takes no colour away.
constexpr RemovalTuning kDye1440{{kDyeLargest, kDyeSmallest, kDyeBlack}, {0, 1.0}};
/// Half the colour stays under full black, which darkens the deepest grays and keeps dark colours from going dull.
constexpr RemovalTuning kPigment{{kPigmentLargest, kPigmentSmallest, kPigmentBlack}, {0.4, 0.5}, true};
constexpr RemovalTuning kPhoto1440{{kPhoto1440Largest, kPhoto1440Smallest, kPhoto1440Black}, {0.45, 36 / 255.0}};
constexpr RemovalTuning kPhoto360{{kPhoto360Largest, kPhoto360Smallest, kPhotoBlack}, {0.45, 36 / 255.0}};
constexpr RemovalTuning kPhoto{{kPhotoLargest, kPhotoSmallest, kPhotoBlack}, {0.45, 36 / 255.0}};
constexpr RemovalTuning kMatte1440{{kMatte1440Largest, kMatte1440Smallest, kMatte1440Black}, {0.4, 36 / 255.0}};
constexpr RemovalTuning kMatte360{{kMatte360Largest, kMatte360Smallest, kMatte360Black}, {0.4, 132 / 255.0}};
constexpr RemovalTuning kMatte{{kMatteLargest, kMatteSmallest, kMatteBlack}, {0.4, 48 / 255.0}};

/// The 10000 takes photo and matte ink on a path that reads colour as lightness, with the sets that are made for the
/// 10600's density paths; its own black generation takes out the colour that those would add to grays.
constexpr BlackGeneration kHuePathBlack{0.45, 0.1};

RemovalTuning removal_by_set(const Stylus10000Inks& inks, Resolution print)
{
    if (inks.model == Model::Stylus1270)
        return inks.build == Build::Newer ? k1270 : kOlder1270;
    if (!is_wide(inks.model))
        return inks.model == Model::Stylus5500 ? k5500 : kNarrow;
    if (inks.build == Build::Older)
        return inks.ink_set == InkSet::Pigment ? kOlderPigment : kOlder;
    const bool coarse = print == Resolution{360, 720};
    switch (inks.ink_set) {
    case InkSet::Dye:
        return print.x == 1440 ? kDye1440 : kDye;
    case InkSet::Photo:
        return print.x == 1440 ? kPhoto1440 : coarse ? kPhoto360 : kPhoto;
    case InkSet::Matte:
        return print.x == 1440 ? kMatte1440 : coarse ? kMatte360 : kMatte;
    default:
        return kPigment;
    }
}

} // namespace

RemovalTuning removal_for(const Stylus10000Inks& inks, Resolution print)
{
    RemovalTuning removal = removal_by_set(inks, print);
    const bool on_the_hue_path = inks.model == Model::Stylus10000 && inks.build == Build::Newer &&
                                 (inks.ink_set == InkSet::Photo || inks.ink_set == InkSet::Matte);
    if (on_the_hue_path) {
        removal.black = kHuePathBlack;
        removal.true_grays = true;
    }
    return removal;
}

} // namespace ov::ink::stylus10000
