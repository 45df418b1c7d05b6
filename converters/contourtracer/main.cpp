/*
 * Passes the arguments, program name included, to the tracer's run() by way of run_program().
 */
#include "converters/contourtracer/contourtracer.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::contourtracer::run({argv, argv + argc}); });
}
