// What the gateways' screen tools share: the raster on standard input, screened as a gateway would screen it, but
// neither placed, woven nor encoded.
#pragma once

#include "gateways/ink/pipeline.h"
#include "gateways/runtime/page.h"

#include <functional>

namespace ov::gateway {

/// Screens the part of the raster on standard input that `printable` can show, with the pipeline that `make` builds
/// for it. Writes a line "planes bits rows bytes", then the packed rows.
void write_screened_raster(Inches printable, const std::function<ink::InkPipeline(const ink::RasterFormat&)>& make);

} // namespace ov::gateway
