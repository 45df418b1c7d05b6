/*
 * Turns argc and argv into Arguments and runs the gateway on them.
 */
#include "gateways/kit_osdriver/osdriver/gateway.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::osdriver::run({argv, argv + argc}); });
}
