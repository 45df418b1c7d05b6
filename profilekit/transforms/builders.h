// The ways in which a transform record gets its kind, channel counts, curve sizes and kernel.
#pragma once

#include "profilekit/gray/toning.h"
#include "profilekit/pixels/grid.h"
#include "profilekit/pixels/kernel.h"
#include "profilekit/profile/profile.h"

namespace ov::profilekit {

/// A simplex cuts each cell along its diagonal from the lowest corner to the highest, which in device values is the way
/// from no ink to full ink, or from black to white, and follows the gray axis. In Lab that diagonal runs from dark
/// green-blue to light red-yellow, across the gray axis (L* at a*, b* 0), so a table read from Lab is interpolated
/// among all the corners of its cells: that favours no direction of hue, and agrees with other colour software on the
/// coarse tables that simple profiling tools write.
inline Interpolation interpolation_from(icSignature space)
{
    return space == 'Lab ' ? Interpolation::Multilinear : Interpolation::Simplex;
}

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
