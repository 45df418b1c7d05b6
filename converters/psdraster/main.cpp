/*
 * Runs the shared raster converter with open_psd as its opener.
 */
#include "converters/psdraster/psd_picture.h"

int main(int argc, char** argv)
{
    using namespace ov::converters;
    return run_converter({.name = "psdraster", .open = open_psd}, {argv, argv + argc});
}
