// The white points that a matrix/TRC transform is built against, carried from one transform record to another.
#pragma once

#include "profilekit/profilekit.h"

namespace ov::app {

/// Copies the illuminant and the media white of `from` into `to`, and nothing else.
void CopyXformWhitePoints(const icXformInternal& from, icXformInternal& to);

} // namespace ov::app
