// The colours in which a picture is traced: those its corrections-window pane shows it in, taken once onto the display
// converter's grid, so that the tracer sees the picture as the user does.
#pragma once

#include "corrections/core/view_tile.h"
#include "imaging/display_converter.h"

#include <memory>

namespace ov::app {

/// The display converter of a pane's colours for a picture of `channels`; the picture's own values, taken as they stand
/// (CMYK as inks on white), where the pane has no colour chain.
std::shared_ptr<const imaging::CBlowBack> TraceConverterFor(const ViewColours& colours, int channels);

} // namespace ov::app
