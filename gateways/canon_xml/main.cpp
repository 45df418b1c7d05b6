/*
 * Runs the gateway inside run_program on the whole argument list, program name included.
 */
#include "gateways/canon_xml/gateway.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::canon::run({argv, argv + argc}); });
}
