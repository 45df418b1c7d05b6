// Transforms that need no profile.
#pragma once

#include "profilekit/profilekit.h"

namespace ov::profilekit {

icXformInternal lab_to_xyz_xform(const icWhitePoint& illuminant, const icWhitePoint& media_white, bool full_range_l);
icXformInternal xyz_to_lab_xform(const icWhitePoint& illuminant, const icWhitePoint& media_white);

/// With the white points of `like`. Under its perceptual intent each of its input channels is lifted towards full
/// scale; under any other, XYZ is lifted towards the illuminant.
icXformInternal icGetFlareXform(const icXformInternal& like, float amount);

/// Scales XYZ from one white to another.
icXformInternal icGetAbsoluteXform(const icWhitePoint& from, const icWhitePoint& to, icRenderingIntent intent);

} // namespace ov::profilekit
