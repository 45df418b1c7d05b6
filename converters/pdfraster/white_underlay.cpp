#include "converters/pdfraster/white_underlay.h"

#include "converters/pdf/document.h"
#include "formats/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace ov::pdfraster {
namespace {

constexpr std::uint8_t kFullWhite = 0;
constexpr std::uint8_t kNoWhite = 255;
constexpr std::uint32_t kMaskLevel = 255;
/// From this tint on, the document's own white ink asks for full white.
constexpr std::uint8_t kSolidWhiteInk = 128;
/// The sum over the largest window still fits in 32 bits.
constexpr double kLargestRadius = 2000;

/// The amount of white under each tint of a graded colour.
constexpr std::array<std::uint8_t, 256> kTintCurve = [] {
    constexpr std::pair<int, int> kKnots[] = {{0, 0}, {64, 0}, {128, 64}, {191, 128}, {230, 191}, {255, 255}};
    std::array<std::uint8_t, 256> curve{};
    for (std::size_t knot = 1; knot < std::size(kKnots); ++knot) {
        const auto [x0, y0] = kKnots[knot - 1];
        const auto [x1, y1] = kKnots[knot];
        for (int tint = x0 + 1; tint <= x1; ++tint)
            curve[tint] = y0 + (y1 - y0) * (tint - x0) / (x1 - x0);
    }
    return curve;
}();

std::optional<std::size_t> find_white_ink(const UnderlaySettings& settings)
{
    for (std::size_t i = 0; i < settings.colours.size(); ++i)
        if (settings.white_ink ? std::cmp_equal(i, *settings.white_ink)
                               : starts_with_ignoring_case(settings.colours[i].name, "white"))
            return i;
    return std::nullopt;
}

int radius_of(double distance_in, double dpi)
{
    const double radius = std::abs(distance_in) * dpi + 0.5;
    if (radius > kLargestRadius)
        throw pdf::PdfError("the spread of the white underlay is too large");
    return static_cast<int>(radius);
}

} // namespace

WhiteUnderlay::WhiteUnderlay(const UnderlaySettings& settings, double dpi, int columns)
    : colours_(settings.colours), white_ink_(find_white_ink(settings)), columns_(columns),
      radius_(radius_of(settings.spread_in, dpi)), choke_(settings.spread_in < 0), sums_(columns),
      running_counts_(columns + 1)
{
    // A row this short is not filtered.
    if (columns < 3)
        radius_ = 0;
}

void WhiteUnderlay::add_row(ByteView inks)
{
    Bytes mask;
    if (std::cmp_equal(window_.size(), 2 * radius_ + 1)) {
        mask = std::move(window_.front());
        window_.pop_front();
        accumulate(mask, false);
    }
    mask.assign(columns_, 0);
    for (std::size_t colour = 0; colour < colours_.size(); ++colour) {
        const ByteView ink = inks.subspan(colour * columns_, columns_);
        std::transform(ink.begin(), ink.end(), mask.begin(), mask.begin(),
                       [](std::uint8_t tint, std::uint8_t inked) { return inked | (tint != 0); });
    }
    accumulate(mask, true);
    window_.push_back(std::move(mask));
}

/// Adds a mask row's horizontal box sums to those of the window, or takes them out.
void WhiteUnderlay::accumulate(const Bytes& mask, bool entering)
{
    const std::size_t radius = radius_;
    const std::uint32_t size = 2 * radius_ + 1;
    std::inclusive_scan(mask.begin(), mask.end(), running_counts_.begin() + 1, std::plus(), std::uint32_t{0});
    for (std::size_t x = 0; x < columns_; ++x) {
        const std::size_t begin = std::max(x, radius) - radius;
        const std::size_t end = std::min(x + radius + 1, columns_);
        std::uint32_t sum = (running_counts_[end] - running_counts_[begin]) * kMaskLevel;
        // At the ends of the row, the part of the box that is inside stands for all of it.
        if (end - begin != size)
            sum = sum * size / (end - begin);
        sums_[x] += entering ? sum : -sum;
    }
}

void WhiteUnderlay::white_row(ByteView inks, ByteSpan white) const
{
    // A spread puts white wherever the mean of the mask is at least 1, a choke only where it is full.
    const std::uint32_t size = 2 * radius_ + 1;
    const std::uint32_t threshold = size * size * (choke_ ? kMaskLevel : 1);
    std::transform(sums_.begin(), sums_.end(), white.begin(),
                   [threshold](std::uint32_t sum) { return sum >= threshold ? kFullWhite : kNoWhite; });

    const auto apply = [&](std::size_t colour, auto rule) {
        const ByteView ink = inks.subspan(colour * columns_, columns_);
        std::transform(ink.begin(), ink.end(), white.begin(), white.begin(), rule);
    };
    if (white_ink_)
        apply(*white_ink_,
              [](std::uint8_t tint, std::uint8_t so_far) { return tint >= kSolidWhiteInk ? kFullWhite : so_far; });
    for (std::size_t colour = 0; colour < colours_.size(); ++colour)
        if (colours_[colour].graded)
            apply(colour, [](std::uint8_t tint, std::uint8_t so_far) {
                return so_far == kFullWhite && tint > 0 ? kNoWhite - kTintCurve[tint] : so_far;
            });
}

} // namespace ov::pdfraster
