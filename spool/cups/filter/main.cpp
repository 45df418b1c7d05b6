/*
 * Runs the filter on the whole command line, program name included.
 */
#include "spool/cups/filter/relay_filter.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::relay::run_filter({argv, argv + argc}); });
}
