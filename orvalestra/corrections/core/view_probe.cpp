/*
 * Averages the picture's pixels around a position and carries the result along one of two paths.
 * The probe path makes texts of it, the average itself as input and the plan's printer channels as
 * percentages; the pick path puts three ink amounts through the working set's tone curves and then
 * its cast. Both compute on 16-bit values, so 8-bit averages go through Widened first.
 */
#include "corrections/core/view_probe.h"

#include "imaging/colour_cast.h"
#include "imaging/tone_tables.h"

#include <fmt/format.h>

namespace ov::app {

namespace {

std::vector<std::uint16_t> Widened(const HiResDataRecord& picture, std::vector<std::uint16_t> samples)
{
    if (picture.bytesPerSample == 1)
        for (std::uint16_t& sample : samples)
            sample = static_cast<std::uint16_t>(sample * imaging::kWidening);
    return samples;
}

} // namespace

std::array<std::string, 4> ProbeOutput(const HiResDataRecord& picture, const ViewColours& colours, PicturePixel pixel)
{
    const std::vector<std::uint16_t> in = Widened(picture, AveragePixels(picture, pixel));
    const imaging::ColourPipeline pipeline(colours.plan.picture, *colours.plan.chain);
    std::vector<std::uint16_t> printer(pipeline.output_channels());
    pipeline.ConvertToPrinter(in, printer);
    std::array<std::string, 4> texts;
    // A printer value of 32768 is shown as 50.0. The loop ends at the fourth text, and texts past
    // the printer's channels stay empty.
    for (std::size_t i = 0; i < printer.size() && i < texts.size(); ++i)
        texts[i] = fmt::format("{:5.1f}", printer[i] * 100.0 / 65535);
    return texts;
}

ProbeTexts ProbeAt(const HiResDataRecord& picture, const ViewColours& colours, PicturePixel pixel)
{
    ProbeTexts texts;
    const std::vector<std::uint16_t> average = AveragePixels(picture, pixel);
    // These samples are not widened, so an 8-bit picture shows 0 to 255.
    for (std::size_t i = 0; i < average.size() && i < texts.input.size(); ++i)
        texts.input[i] = std::to_string(average[i]);
    texts.output = ProbeOutput(picture, colours, pixel);
    return texts;
}

PickedColour PickAt(const HiResDataRecord& picture, const imaging::CCorrectionParams& working, PicturePixel pixel)
{
    const std::vector<std::uint16_t> average = Widened(picture, AveragePixels(picture, pixel));
    const bool gray = picture.channels == 1;
    // RGB and gray samples are light; the corrections work on ink.
    const bool inverted = picture.channels != 4;
    std::array<std::uint16_t, 3> inks;
    for (int c = 0; c < 3; ++c) {
        const std::uint16_t sample = average[gray ? 0 : c];
        // Full light, 65535, becomes 0 ink.
        inks[c] = inverted ? static_cast<std::uint16_t>(65535 - sample) : sample;
    }
    std::vector<imaging::ToneTable> tables = imaging::ExpandCorrectionLuts16(working.tone, gray ? 1 : 3);
    // Gray expands a single table, repeated here so that its three equal inks go through the same
    // curve.
    if (gray)
        tables.resize(3, tables.front());
    imaging::ApplyToneTables(tables, inks);

    PickedColour picked;
    // Copied before the cast, which changes inks in place; taken later, the classified amounts
    // would include the cast.
    picked.inks = inks;
    imaging::ApplyCastCorrection(imaging::ColorCastParams::FromCastControls(working), inks);
    for (int c = 0; c < 3; ++c)
        picked.shown[c] = inverted ? static_cast<std::uint16_t>(65535 - inks[c]) : inks[c];
    if (picture.bytesPerSample == 1) {
        std::array<std::uint8_t, 3> narrow;
        imaging::narrow_samples(picked.shown, narrow);
        std::copy(narrow.begin(), narrow.end(), picked.shown.begin());
    }
    return picked;
}

} // namespace ov::app
