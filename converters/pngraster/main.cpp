/*
 * Runs the shared converter program with open_png supplying the picture.
 */
#include "converters/pngraster/png_picture.h"

int main(int argc, char** argv)
{
    using namespace ov::converters;
    return run_converter({.name = "pngraster", .open = open_png}, {argv, argv + argc});
}
