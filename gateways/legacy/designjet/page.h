// One page, from the raster to the end of the job.
#pragma once

#include "gateways/legacy/designjet/commands.h"
#include "gateways/runtime/raster_input.h"

#include <functional>

namespace ov::designjet {

/// The image on the printable area, in raster pixels, after it has been moved back into it.
struct ImagePlacement {
    int x = 0;
    int y = 0;
    int columns = 0;
    int rows = 0;
    int x_resolution = 0; ///< the raster's own
    int y_resolution = 0;
};

ImagePlacement place_image(const JobSettings& settings, const GatewayRasterHeader& header);

class RowPlanes;

/// Reads, converts and halftones the rows of a page, and hands on each row as it is to be printed, in order. Rows
/// are halftoned on the pool.
void screen_page(const JobSettings& settings, gateway::RasterInput& input,
                 const std::function<void(const PagePlacement&)>& start,
                 const std::function<void(const RowPlanes&)>& row);

void send_page(gateway::PrintJob& job, const JobSettings& settings, gateway::RasterInput& input);

/// Brings a row of `columns` pixels of `samples` from one resolution to the other; 8-bit samples keep their values.
void scale_row(ByteView raw, int samples, int bytes_per_sample, int from, int to, std::span<std::uint16_t> out);

} // namespace ov::designjet
