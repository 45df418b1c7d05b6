/*
 * Passes the whole command line, program name first, to run.
 */
#include "gateways/kit_osdriver/kit/gateway.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::kit::run({argv, argv + argc}); });
}
