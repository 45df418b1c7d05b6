// How an amount of one colour is divided among its dark and its light inks.
#pragma once

#include "gateways/ink/curves/output_tables.h"

namespace ov::ink {

/// An empty table means that there is no such ink; without any, the colour has a single ink and is not split.
struct InkSplit {
    Table dark;
    Table light;
    Table lightest;
};

struct Splits {
    InkSplit cyan;
    InkSplit magenta;
    InkSplit black;
};

/// How strong a light ink is beside the next darker one. In the 8-bit split, 49151 of light ink stand for 20560.
inline constexpr double kLightInkStrength = 20560.0 / 49151;
/// What an ink lays down at its limit, in the model of the print that the worked-out curves are made for.
inline constexpr double kSolidDensity = 2.0;

/// The split of 8-bit rasters, which follows the ink curves: `ratio` is the share of full ink at which those end.
InkSplit make_split_tables_8(double ratio);
double end_ratio(const CmykCurves& curves);
/// A split of the whole range, made to fit amounts that end at `ratio` of it.
InkSplit shrunk(const InkSplit& split, double ratio);

Splits make_split_tables_16(const SplitCurves& curves);

/// For the monochrome ink set, whose six channels carry six grays: each channel's part of an amount of gray.
InkTables make_grey_split_tables();

} // namespace ov::ink
