// gw_stylus10600 and gw_stylus10000: the gateway for the Epson Stylus Pro 10000 class, in its newer and its older
// build.
#pragma once

#include "gateways/legacy/stylus10000/models.h"
#include "platform/program.h"

namespace ov::stylus10000 {

/// One job, or the answer to one question.
int run(const Arguments& arguments, Build build);

} // namespace ov::stylus10000
