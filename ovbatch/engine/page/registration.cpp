/*
 * Works out where the corner marks and the job's barcode go, as plain black boxes in dots of the
 * printable area. registration_marks() fixes the outer corners first, and job_barcode() then
 * measures from that result, so that the barcode keeps clear of the marks. The sizes are held in
 * inches and become dots only at the job's resolution.
 */
#include "ovbatch/engine/page/registration.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace ov::engine {
namespace {

constexpr float kMillimetre = 1 / 25.4f;
constexpr float kMarkInsetIn = 10 * kMillimetre;
constexpr float kArmLengthIn = 13 * kMillimetre;
constexpr float kArmThicknessIn = 1 * kMillimetre;
constexpr float kBarcodeHeightIn = 8 * kMillimetre;
/// Between the barcode and the bottom right mark; Code 39 wants ten narrow bars of quiet space at least.
constexpr float kBarcodeGapIn = 6 * kMillimetre;
constexpr float kNarrowBarIn = 0.01f;

/// Bars and spaces in turn, 'w' for wide.
struct Code39 {
    char letter;
    std::string_view pattern;
};

constexpr Code39 kCode39[] = {
    {'0', "nnnwwnwnn"}, {'1', "wnnwnnnnw"}, {'2', "nnwwnnnnw"}, {'3', "wnwwnnnnn"}, {'4', "nnnwwnnnw"},
    {'5', "wnnwwnnnn"}, {'6', "nnwwwnnnn"}, {'7', "nnnwnnwnw"}, {'8', "wnnwnnwnn"}, {'9', "nnwwnnwnn"},
    {'A', "wnnnnwnnw"}, {'B', "nnwnnwnnw"}, {'C', "wnwnnwnnn"}, {'D', "nnnnwwnnw"}, {'E', "wnnnwwnnn"},
    {'F', "nnwnwwnnn"}, {'G', "nnnnnwwnw"}, {'H', "wnnnnwwnn"}, {'I', "nnwnnwwnn"}, {'J', "nnnnwwwnn"},
    {'K', "wnnnnnnww"}, {'L', "nnwnnnnww"}, {'M', "wnwnnnnwn"}, {'N', "nnnnwnnww"}, {'O', "wnnnwnnwn"},
    {'P', "nnwnwnnwn"}, {'Q', "nnnnnnwww"}, {'R', "wnnnnnwwn"}, {'S', "nnwnnnwwn"}, {'T', "nnnnwnwwn"},
    {'U', "wwnnnnnnw"}, {'V', "nwwnnnnnw"}, {'W', "wwwnnnnnn"}, {'X', "nwnnwnnnw"}, {'Y', "wwnnwnnnn"},
    {'Z', "nwwnwnnnn"}, {'-', "nwnnnnwnw"}, {'.', "wwnnnnwnn"}, {' ', "nwwnnnwnn"}, {'$', "nwnwnwnnn"},
    {'/', "nwnwnnnwn"}, {'+', "nwnnnwnwn"}, {'%', "nnnwnwnwn"}, {'*', "nwnnwnwnn"},
};
constexpr int kWideToNarrow = 3;

std::string_view pattern_of(char letter)
{
    for (const Code39& code : kCode39)
        if (code.letter == letter)
            return code.pattern;
    throw std::invalid_argument(std::string("Code 39 has no character ") + letter);
}

// Must agree with the steps of code39_bars(), since the barcode is placed by its right end. The 2
// stands for the start and stop characters: nine characters at 3 dots give 11 * 16 * 3 - 3 = 525
// dots.
int code39_width(std::string_view text, int narrow)
{
    // Each character has three wide elements of nine, and a narrow gap follows all but the last.
    const int per_character = (6 + 3 * kWideToNarrow + 1) * narrow;
    return static_cast<int>(text.size() + 2) * per_character - narrow;
}

} // namespace

Registration registration_marks(Size printable, const JobPageMargins& margins, int dpi)
{
    // The inset counts from the edge of the sheet, but the dots start at the margin. A margin of 4
    // mm leaves 6 mm to go; one of 12 mm leaves nothing, and the mark lies at the edge of the
    // printable area.
    const auto inset = [&](float margin_in) { return std::max(to_dots(kMarkInsetIn - margin_in, dpi), 0); };
    const int left = inset(margins.left);
    const int top = inset(margins.top);
    const int right = printable.width - inset(margins.right);
    const int bottom = printable.height - inset(margins.bottom);
    const int arm = to_dots(kArmLengthIn, dpi);
    // At least one dot, so that the arms don't vanish at a low resolution.
    const int thick = std::max(to_dots(kArmThicknessIn, dpi), 1);

    // The inches are worked back from the rounded dots, so they state where the mark is printed
    // and not the ideal 10 mm.
    Registration registration{.origin_x = left,
                              .origin_y = top,
                              .across = right - left,
                              .along = bottom - top,
                              .origin_x_in = margins.left + static_cast<float>(left) / dpi,
                              .origin_y_in = margins.top + static_cast<float>(top) / dpi};
    // Each mark's arms reach inwards from its outer corner.
    for (const auto [x, y, dx, dy] : {std::array{left, top, 1, 1}, std::array{right, top, -1, 1},
                                      std::array{left, bottom, 1, -1}, std::array{right, bottom, -1, -1}}) {
        // Ranges run upwards whichever way the arm points: 150 dots from 3000 give 3000 to 3150
        // forwards and 2850 to 3000 backwards.
        const auto span = [](int from, int length, int way) {
            return way > 0 ? Range{from, from + length} : Range{from - length, from};
        };
        // The two arms share the square at the outer corner.
        registration.marks.push_back({span(x, arm, dx), span(y, thick, dy)});
        registration.marks.push_back({span(x, thick, dx), span(y, arm, dy)});
    }
    return registration;
}

// Even places of a pattern are bars and odd ones are spaces, which only move x on. At 2 dots from
// x = 0, the start character "nwnnwnwnn" begins with bars at 0 to 2, 8 to 10 and 12 to 18.
std::vector<Area> code39_bars(std::string_view text, int left, int bottom, int height, int narrow)
{
    const std::string framed = "*" + std::string(text) + "*";
    std::vector<Area> bars;
    int x = left;
    for (const char letter : framed) {
        const std::string_view pattern = pattern_of(letter);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const int width = pattern[i] == 'w' ? kWideToNarrow * narrow : narrow;
            if (i % 2 == 0)
                bars.push_back({{x, x + width}, {bottom - height, bottom}});
            x += width;
        }
        x += narrow;
    }
    return bars;
}

std::vector<Area> job_barcode(const Registration& registration, int job_number, int dpi)
{
    // Job 1234 gives "D00001234". A number of more than eight digits is kept whole; the min keeps
    // the unsigned subtraction from wrapping round.
    const std::string text = "D" + std::string(8 - std::min<std::size_t>(8, std::to_string(job_number).size()), '0') +
                             std::to_string(job_number);
    // 0.01 inches are 3 dots at 300 dpi. Low resolutions still get 2 dots for a narrow bar.
    const int narrow = std::max(to_dots(kNarrowBarIn, dpi), 2);
    const int width = code39_width(text, narrow);
    const int right = registration.origin_x + registration.across - to_dots(kArmLengthIn + kBarcodeGapIn, dpi);
    const int left = right - width;
    // The left mark gets the same clearance as the right one. A barcode that would come closer is
    // left out altogether.
    if (left < registration.origin_x + to_dots(kArmLengthIn + kBarcodeGapIn, dpi))
        return {};
    // The bars stand on the line of the bottom marks' outer corners.
    const int bottom = registration.origin_y + registration.along;
    return code39_bars(text, left, bottom, to_dots(kBarcodeHeightIn, dpi), narrow);
}

} // namespace ov::engine
