/*
 * Hands the SVG opener to the shared converter driver, marked as scalable.
 */
#include "converters/svgraster/svg_picture.h"

int main(int argc, char** argv)
{
    using namespace ov::converters;
    return run_converter({.name = "svgraster", .open = open_svg, .scalable = true}, {argv, argv + argc});
}
