// gw_canon_xml: the gateway for Canon imagePROGRAF PRO printers, which take XML command documents and a compressed
// raster over TCP or USB, and describe themselves and their media over HTTP or through Canon's library on USB.
#pragma once

#include "platform/program.h"

namespace ov::canon {

/// One job, or the answer to one question.
int run(const Arguments& arguments);

} // namespace ov::canon
