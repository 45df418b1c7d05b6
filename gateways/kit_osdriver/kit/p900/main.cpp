#include "gateways/kit_osdriver/kit/p900.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::kit::run_p900({argv, argv + argc}); });
}
