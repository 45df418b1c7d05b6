/*
 * Starts the gateway as the older build, through the shared run.
 */
#include "gateways/legacy/stylus10000/gateway.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::stylus10000::run({argv, argv + argc}, ov::stylus10000::Build::Older); });
}
