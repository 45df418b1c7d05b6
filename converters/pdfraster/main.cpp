/*
 * Passes the arguments, program name included, to run under run_program.
 */
#include "converters/pdfraster/pdfraster.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::pdfraster::run({argv, argv + argc}); });
}
