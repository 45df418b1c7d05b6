// The colour paths that need no hue model: 8-bit colour, rasters of inks, and pictures printed in grays alone.
#pragma once

#include "gateways/ink/colour/separation.h"

namespace ov::ink {

/// 8-bit RGB (3 samples) or CMYK (4): the curves come first, and then the splits. Black is split among `light_blacks`.
Separation colour_8_bit(int samples, const CmykCurves& curves, int limit_percent, int light_blacks = 0);

/// One 8-bit sample for each ink, which only the ink limit changes.
Separation inks_8_bit(int samples, int limit_percent);
/// One 16-bit sample for each ink, and a table for each.
Separation inks_16_bit(const InkTables& output);

/// The six grays of the monochrome ink set, from an amount of gray.
Separation six_grays(const Curve& curve, int limit_percent);

/// The blacks alone, from an amount of gray (1 sample), RGB (3) or CMYK (4).
Separation blacks_only(int samples, const InkSplit& black, const InkTables& output);

} // namespace ov::ink
