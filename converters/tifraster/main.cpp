/*
 * Hands the TIFF opener and the command line to the shared driver.
 */
#include "converters/tifraster/tiff_picture.h"

int main(int argc, char** argv)
{
    using namespace ov::converters;
    return run_converter({.name = "tifraster", .open = open_tiff}, {argv, argv + argc});
}
