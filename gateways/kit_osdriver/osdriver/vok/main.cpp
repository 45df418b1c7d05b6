/*
 * Hands the whole command line, program name included, to run_vok.
 */
#include "gateways/kit_osdriver/osdriver/vok.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::osdriver::run_vok({argv, argv + argc}); });
}
