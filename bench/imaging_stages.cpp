// Times each stage of the image arithmetic on one core. Prints a line of processor seconds and a name for each.
// Arguments: a file of 6000 x 4000 RGB pixels of 8 bits, the picture's profile, and the printer's.

#include "imaging/colour_pipeline.h"
#include "imaging/scaler.h"
#include "imaging/sharpener.h"
#include "platform/files.h"
#include "platform/program.h"

#include <fmt/core.h>

#include <ctime>

namespace {

using namespace ov::imaging;

// The input file must hold exactly this many samples, 6000 x 4000 x 3 = 72,000,000 bytes, or run
// stops before any stage is timed.
constexpr RasterFormat kPicture{6000, 4000, 3};
constexpr int kBandRows = 64;

/// Calls `render` with a window for each band of a picture of this size.
void time_bands(std::string_view name, RasterFormat format, const std::function<void(Window<std::uint16_t>)>& render)
{
    // One buffer serves every band, so each overwrites the last. It is allocated before the clock
    // starts and stays out of the figure.
    std::vector<std::uint16_t> band(format.row_samples() * kBandRows);
    const std::clock_t start = std::clock();
    for (int top = 0; top < format.height; top += kBandRows) {
        // The area keeps the picture's own row numbers although the buffer holds one band. The
        // last band may be shorter: 4000 rows make 62 bands of 64 and one of 32, rows 3968 to
        // 4000.
        const Area area{{0, format.width}, {top, std::min(top + kBandRows, format.height)}};
        render(Window<std::uint16_t>::packed(band.data(), area, format.channels));
    }
    fmt::print("{} {}\n", static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, name);
}

void time_filters(Window<const std::uint8_t> picture)
{
    // The first size enlarges the picture 1.44 times each way, the second reduces it to a quarter.
    for (const RasterFormat size : {RasterFormat{8640, 5760, 3}, RasterFormat{1500, 1000, 3}}) {
        const Scaler scaler({{kPicture.width, size.width}, {kPicture.height, size.height}, size.channels});
        time_bands(fmt::format("scale to {} x {}", size.width, size.height), size,
                   [&](auto band) { scaler.scale(picture, band); });
    }
    for (const int kernel : {3, 9}) {
        const Sharpener sharpener(kPicture, 0.5, kernel);
        time_bands(fmt::format("sharpen with a kernel of {}", kernel), kPicture,
                   [&](auto band) { sharpener.sharpen(picture, band); });
    }
}

void time_colour(Window<const std::uint8_t> picture, const PrintChain& chain)
{
    // The pipeline is built before time_bands starts its clock, so only the row work counts, which
    // includes widening the 8-bit samples to the 16 bits that ConvertToPrinter is given here.
    const auto time_pipeline = [&](std::string_view name, const PictureColour& colour) {
        const ColourPipeline pipeline(colour, chain);
        std::vector<std::uint16_t> row(kPicture.row_samples());
        time_bands(name, {kPicture.width, kPicture.height, chain.output_channels}, [&](auto band) {
            for (int y = band.area.rows.begin; y < band.area.rows.end; ++y) {
                widen_samples(picture.row(y), row);
                pipeline.ConvertToPrinter(row, band.row(y));
            }
        });
    };
    // The same object gathers settings from run to run, so the order matters: each later time
    // includes the earlier corrections, and the difference between two lines shows what the added
    // ones cost.
    PictureColour colour;
    time_pipeline("convert to the printer", colour);
    colour.corrections.tone.MoveKnot(1, {0.5f, 0.6f});
    colour.corrections.cast.ColorData[0][kRedSlot] = 0.1f;
    colour.corrections.cast.Saturation = 1.2f;
    time_pipeline("the same with curves, cast and saturation", colour);
    colour.toning = GlobalToning{.shadow = {.a = 5, .b = 15}};
    time_pipeline("the same with toning too", colour);
}

int run(const ov::Arguments& arguments)
{
    const std::string pixels = ov::read_file(arguments.at(1));
    if (pixels.size() != kPicture.row_samples() * kPicture.height)
        throw std::runtime_error("the picture has another size");
    // The window points into the string's bytes, so pixels must outlive both timing calls.
    const auto picture = Window<const std::uint8_t>::packed(ov::bytes_of(pixels).data(), kPicture.area(), 3);
    time_filters(picture);
    // The profiles are loaded only after the filter timings have been printed.
    time_colour(picture, make_print_chain({.profile = Profile::from_file(arguments.at(2))},
                                          {.printer = Profile::from_file(arguments.at(3))}));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return ov::run_program([&] { return run({argv, argv + argc}); });
}
