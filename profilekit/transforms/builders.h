// The ways in which a transform record gets its kind, channel counts, curve sizes and kernel.
#pragma once

#include "profilekit/gray/toning.h"
#include "profilekit/pixels/grid.h"
#include "profilekit/pixels/kernel.h"
#include "profilekit/profile/profile.h"

namespace ov::profilekit {

/// From a table, for the spaces that `xform` already names.
void build_lut(LutTag lut, Interpolation interpolation, icXformInternal& xform);

void build_trc_matrix(const icProfileInternal& profile, icRenderingIntent intent, icXformInternal& xform);
void build_matrix_trc(const icProfileInternal& profile, icRenderingIntent intent, icXformInternal& xform);

/// From the profile's gray chart, for the intent and direction that `xform` already names.
void build_toned_gray(const icProfileInternal& profile, const Toning& toning, icXformInternal& xform);

inline void attach(icSignature kind, icKernel kernel, icXformInternal& xform)
{
    xform.kind = kind;
    xform.inChannels = kernel.in_channels;
    xform.outChannels = kernel.out_channels;
    xform.data = std::make_shared<const icKernel>(std::move(kernel));
}

/// A record with one reference, for a caller.
inline icOwned<icXformInternal> handle_of(icXformInternal xform)
{
    return icOwned<icXformInternal>(new icXformInternal(std::move(xform)));
}

} // namespace ov::profilekit
