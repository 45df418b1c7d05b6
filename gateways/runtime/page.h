// The paper, its printable area, and where a raster lands in it.
#pragma once

#include "formats/gateway_stream.h"
#include "gateways/runtime/job_options.h"

namespace ov::gateway {

struct Inches {
    float width = 0;
    float length = 0;
};

/// In inches; negative where the print runs over the paper's edge.
struct Margins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// The size of `-w` and `-h`, up to the model's `largest`; `listed` stands in where one is not given.
Inches choose_paper_size(const JobOptions& options, Inches listed, Inches largest);
Inches compute_printable_size(Inches paper, const Margins& margins);

/// The dots that fit into a length.
int whole_dots(float inches, int resolution);
/// Adds a half and drops the fraction, so a negative value ends up to one nearer to 0 than rounding would.
int nearest_dots(double inches, int resolution);

/// A raster's place in the printable area, in pixels of the gateway's working resolution.
struct Placement {
    int x = 0;
    int y = 0;
    int columns = 0; ///< cut to the printable width
    int rows = 0;    ///< not cut
};

/// A picture that sticks out is moved back towards the corner, as far as that helps. `shift_down` is added to the
/// header's offset first.
Placement place_image(const GatewayRasterHeader& header, Inches printable, int working_resolution, int shift_down = 0);

} // namespace ov::gateway
