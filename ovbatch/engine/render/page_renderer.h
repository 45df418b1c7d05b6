// Composes a page in bands. One thread reads the converters and feeds the gateway; all others render.
#pragma once

#include "ovbatch/engine/job/job_control.h"
#include "ovbatch/engine/job/progress.h"
#include "ovbatch/engine/output/raster_encoding.h"

#include <functional>

namespace ov::engine {

/// Gets whole encoded rows in order, and how many of the page's have then come.
using RowSink = std::function<void(ByteView rows, int rows_done)>;

void render_page(const Page& page, const RasterEncoding& encoding, const JobControl& control, Progress& progress,
                 const RowSink& sink);

} // namespace ov::engine
