/*
 * Passes the arguments, program name included, to the page server's run() by way of run_program().
 */
#include "converters/console/console.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::console::run({argv, argv + argc}); });
}
