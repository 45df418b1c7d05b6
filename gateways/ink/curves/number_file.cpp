/*
 * Scans a text file into a flat list of floats, from which `read_ink_lut` cuts four curves by
 * position alone. An unreadable file and one with too few numbers both give nothing.
 */
#include "gateways/ink/curves/number_file.h"

#include "formats/text.h"
#include "numerics/rounding.h"
#include "platform/files.h"

namespace ov::ink {

std::optional<std::vector<float>> read_numbers(const std::filesystem::path& file)
{
    std::string content;
    try {
        content = read_file(file);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    std::vector<float> numbers;
    std::string_view rest = content;
    while (const std::optional<float> number = scan_number<float>(rest))
        numbers.push_back(*number);
    return numbers;
}

std::optional<CmykCurves> read_ink_lut(const std::filesystem::path& file)
{
    constexpr std::size_t kSkipped = 2;
    CmykCurves curves;
    const std::optional<std::vector<float>> numbers = read_numbers(file);
    // At least 2 + 4 * 256 = 1026 numbers are needed, as the copying below does not check for the
    // end. Any further ones are ignored.
    if (!numbers || numbers->size() < kSkipped + curves.size() * kCurvePoints)
        return std::nullopt;
    auto next = numbers->begin() + kSkipped;
    // The curves lie one after another, 256 numbers each, and every number is rounded to 16 bits.
    for (Curve& curve : curves)
        for (std::uint16_t& value : curve)
            value = numerics::round_to_u16(*next++);
    return curves;
}

} // namespace ov::ink
