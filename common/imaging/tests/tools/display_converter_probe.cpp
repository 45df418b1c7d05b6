// Runs pixels through a display converter made from given grid outputs, for tests that check the interpolation
// against their own.
//
//   display_converter_probe CHANNELS GRID_POINTS GRID_FILE PIXEL_FILE BITS
//
// GRID_FILE holds the grid outputs as little-endian 32-bit floats, PIXEL_FILE the pixels as bytes (BITS 8) or as
// little-endian 16-bit samples (BITS 16). The converted pixels, three bytes each, go to standard output.
#include "imaging/display_converter.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<char> read_file(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::cerr << "usage: display_converter_probe CHANNELS GRID_POINTS GRID_FILE PIXEL_FILE BITS\n";
        return 2;
    }
    const int channels = std::stoi(argv[1]);
    const int grid_points = std::stoi(argv[2]);
    const std::vector<char> grid_bytes = read_file(argv[3]);
    std::vector<float> grid(grid_bytes.size() / sizeof(float));
    std::memcpy(grid.data(), grid_bytes.data(), grid.size() * sizeof(float));
    const std::vector<char> pixel_bytes = read_file(argv[4]);

    try {
        std::unique_ptr<ov::imaging::CBlowBack> converter =
            channels == 1   ? ov::imaging::CBlowBack_Gray(grid_points, grid)
            : channels == 3 ? ov::imaging::CBlowBack_RGB(grid_points, grid)
                            : ov::imaging::CBlowBack_CMYK(grid_points, grid);
        converter->NoAlpha = true;
        std::vector<std::uint8_t> out;
        if (std::string(argv[5]) == "16") {
            std::vector<std::uint16_t> pixels(pixel_bytes.size() / 2);
            std::memcpy(pixels.data(), pixel_bytes.data(), pixels.size() * 2);
            out.resize(pixels.size() / channels * 3);
            converter->Convert16(pixels, out);
        } else {
            const std::vector<std::uint8_t> pixels(pixel_bytes.begin(), pixel_bytes.end());
            out.resize(pixels.size() / channels * 3);
            converter->Convert8(pixels, out);
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
