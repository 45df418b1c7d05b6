// Writes the cast panel's colour wheel or strips to standard output, for tests that compute them on their own.
//
//   cast_probe wheel SIZE PASTEL                    0xAARRGGBB words, little-endian, row by row
//   cast_probe strips SLOT PASTEL C M Y WHITE [CHANNEL SLOT TABLE VALUE]...
//                                                   3 x 256 colours of three bytes; TABLE 0 for all colours, 1 pastel
#include "imaging/cast_panel.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using namespace ov::imaging;
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "wheel" && argc == 4) {
        const std::vector<std::uint32_t> pixels = ColourWheelPixels(std::stoi(argv[2]), std::stoi(argv[3]) != 0);
        std::fwrite(pixels.data(), 4, pixels.size(), stdout);
        return 0;
    }
    if (what == "strips" && argc >= 8 && (argc - 8) % 4 == 0) {
        ColorCastParams params;
        params.white_level = std::stof(argv[7]);
        for (int i = 8; i < argc; i += 4) {
            CastTable& table = std::stoi(argv[i + 2]) ? params.PastelData : params.ColorData;
            table.at(std::stoi(argv[i])).at(std::stoi(argv[i + 1])) = std::stof(argv[i + 3]);
        }
        const CastClass swept{static_cast<HueSlot>(std::stoi(argv[2])), std::stoi(argv[3]) != 0};
        const std::vector<std::uint8_t> colours =
            CastStripColours(params, swept, {std::stof(argv[4]), std::stof(argv[5]), std::stof(argv[6])});
        std::fwrite(colours.data(), 1, colours.size(), stdout);
        return 0;
    }
    std::cerr << "usage: cast_probe wheel SIZE PASTEL | strips SLOT PASTEL C M Y WHITE [CHANNEL SLOT TABLE VALUE]...\n";
    return 2;
}
