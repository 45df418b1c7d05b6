// gw_stylus7600: the gateway for Epson's Stylus Pro and SureColor printers that take ESC/P raster commands.
#pragma once

#include "platform/program.h"

namespace ov::stylus7600 {

/// One job, or the answer to one question.
int run(const Arguments& arguments);

} // namespace ov::stylus7600
