/*
 * Passes the whole command line, program name included, to the gateway.
 */
#include "gateways/legacy/designjet/gateway.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::designjet::run({argv, argv + argc}); });
}
