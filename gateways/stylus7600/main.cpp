/*
 * Hands the command line to the gateway by way of run_program.
 */
#include "gateways/stylus7600/gateway.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::stylus7600::run({argv, argv + argc}); });
}
