#include "gateways/runtime/job_options.h"

#include "formats/text.h"
#include "platform/paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

namespace ov::gateway {
namespace {

// A query reply lists at most ten page sizes; each gateway holds the index to its own list.
constexpr int kLastPageSize = 9;
constexpr int kMostCopies = 100;

/// As much of the text as is a number; 0 when it begins with none.
double leading_value(std::string_view text)
{
    return leading_number<double>(text).value_or(0);
}

void take_integer(int& target, std::string_view text, int largest = INT_MAX)
{
    if (const auto value = numeric_value(text); value && to_int(*value) <= largest)
        target = to_int(*value);
}

void take_inches(float& target, std::string_view text)
{
    if (const auto value = signed_numeric_value(text))
        target = static_cast<float>(std::clamp<double>(*value, 0, INT_MAX));
}

/// The engine runs a gateway once for each copy, so the count has no other effect.
void check_copies(std::string_view text, const std::string& program)
{
    const int copies = to_int(numeric_value(text).value_or(0));
    if (copies < 1 || copies > kMostCopies)
        std::fputs(fmt::format("{}, error\n", program).c_str(), stderr);
}

} // namespace

void apply_option(JobOptions& options, const Option& option)
{
    const std::string& text = option.argument;
    // clang-format off
    switch (option.letter) {
    case 'p': options.printer = text; break;
    case 'q': options.query = true; break;
    case 'Q': options.describe = true; break;
    case 'S': options.status = true; break;
    case 'T': options.send_file = text; break;
    case 'o': options.file_output = text; break;
    case 'd': take_integer(options.quality, text); break;
    case 'I': take_integer(options.ink_set, text); break;
    case 'l': take_integer(options.ink_limit_percent, text, 100); break;
    case 'L': options.linear = true; break;
    case 'M': options.media_name = text; break;
    case 'P': options.profile = make_color_path(text); break;
    case 'N': options.second_profile = make_color_path(text); break;
    case 's': options.page_size = std::clamp(to_int(leading_value(text)), 0, kLastPageSize); break;
    case 'w': take_inches(options.width_in, text); break;
    case 'h': take_inches(options.length_in, text); break;
    case 't': options.paper_source = to_int(leading_value(text)); break;
    case 'c': options.sheet = true; break;
    case 'a': options.auto_cut = true; break;
    case 'b': options.borderless = true; break;
    case 'C': options.centre_margins = true; break;
    case 'D': options.trim_to_image = true; break;
    case 'n': check_copies(text, options.program); break;
    }
    // clang-format on
}

bool is_numeric(std::string_view text)
{
    return text.find_first_not_of("0123456789.") == text.npos;
}

std::optional<double> numeric_value(std::string_view text)
{
    return is_numeric(text) ? std::optional(leading_value(text)) : std::nullopt;
}

std::optional<double> signed_numeric_value(std::string_view text)
{
    return is_numeric(text.substr(text.starts_with('-'))) ? std::optional(leading_value(text)) : std::nullopt;
}

int to_int(double value)
{
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::filesystem::path make_color_path(std::string_view name)
{
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    if (name.empty() || name.starts_with('/'))
        return name;
    if (name.starts_with("color/") || name.starts_with("color\\"))
        name.remove_prefix(std::string_view("color/").size());
    return GetColorFolder() / name;
}

std::string ProgramBaseName(std::string_view program)
{
    return std::filesystem::path(program).filename();
}

} // namespace ov::gateway
