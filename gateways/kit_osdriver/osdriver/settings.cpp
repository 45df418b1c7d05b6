/*
 * Turns a command line into JobSettings and works out the page's size and margins. `read_settings`
 * fills in the model's defaults first and then applies the options in order, so a later one
 * replaces what an earlier one set. An unusable number leaves the former value in place and raises
 * no error. For printing, `take_requested_size` must run before `compute_margins`, which reads the
 * width in effect.
 */
#include "gateways/kit_osdriver/osdriver/settings.h"

#include "gateways/runtime/exit_code.h"
#include "gateways/runtime/job_options.h"
#include "platform/options.h"

#include <fmt/core.h>

#include <algorithm>

namespace ov::osdriver {
namespace {

// A colon marks a letter that takes an argument. A letter needs a place in both lists and a case
// in `apply` to do anything: `-C` is read and then passed over, so that command lines with it
// still work.
constexpr CommandLine kDriverCommandLine{.letters = "A:aBbCcDd:eF:f:gh:I:i:k:Ll:M:N:n:Oo:P:p:QqR:rSs:T:t:w:Z",
                                         .effective = "pqQSoRsIwhMdtbcakDBLAP"};
constexpr int kAdjustmentLimit = 70;

/// An argument of anything but digits and points leaves its option without effect.
std::optional<int> whole_number(const std::string& text)
{
    const auto value = gateway::numeric_value(text);
    if (!value)
        return std::nullopt;
    return gateway::to_int(*value);
}

void apply(JobSettings& settings, const Option& option)
{
    const std::string& text = option.argument;
    const auto number = [&] { return gateway::numeric_value(text); };
    switch (option.letter) {
    case 'p':
        settings.printer = text;
        break;
    case 'q':
        settings.mode = Mode::Query;
        break;
    case 'Q':
        settings.mode = Mode::Describe;
        break;
    case 'S':
        settings.mode = Mode::Status;
        break;
    case 'o':
        settings.output_file = text;
        break;
    case 'R':
        // Only a resolution from the family's list is taken: `-R 720` on an Epson model leaves 360
        // in effect.
        if (const auto dpi = whole_number(text);
            dpi && std::ranges::find(settings.tables().resolutions, *dpi) != settings.tables().resolutions.end())
            settings.resolution = *dpi;
        break;
    case 's':
        // The index is checked here because `page_size` is later used as a subscript.
        // `std::cmp_less` compares the signed index with the unsigned size without converting it.
        if (const auto index = whole_number(text);
            index && *index >= 0 && std::cmp_less(*index, settings.tables().page_sizes.size())) {
            settings.page_size = *index;
            const PageSize& page = settings.tables().page_sizes[static_cast<std::size_t>(*index)];
            settings.width_in = page.width_in;
            settings.length_in = page.length_in;
        }
        break;
    case 'I':
        if (const auto index = whole_number(text);
            index && *index >= 0 && std::cmp_less(*index, settings.tables().ink_sets.size()))
            settings.ink_set = *index;
        break;
    case 'w':
        // Stored twice, so that a later `-s` can replace the width in effect while the requested
        // one is still known.
        if (const auto inches = number())
            settings.width_in = settings.requested_width_in = static_cast<float>(*inches);
        break;
    case 'h':
        if (const auto inches = number())
            settings.length_in = settings.requested_length_in = static_cast<float>(*inches);
        break;
    case 'M':
        settings.media_name = text.substr(0, 255);
        break;
    case 'd':
        if (const auto index = whole_number(text))
            settings.quality = *index;
        break;
    case 't':
        // Any number but zero switches it on.
        if (const auto feed = whole_number(text))
            settings.manual_feed = *feed != 0;
        break;
    case 'b':
        settings.borderless = true;
        break;
    case 'c':
        settings.sheet = true;
        break;
    case 'a':
        settings.auto_cut = true;
        break;
    case 'k':
        if (const auto mode = whole_number(text))
            settings.cut_mode = *mode;
        break;
    case 'D':
        settings.roll_without_margins = true;
        break;
    case 'B':
        settings.monochrome = true;
        break;
    case 'L':
        settings.clear_coat = true;
        break;
    case 'A':
        // Values beyond the limit are brought to it, so `-A 100` counts as 70.
        if (const auto value = whole_number(text))
            settings.driver_adjustment = std::clamp(*value, -kAdjustmentLimit, kAdjustmentLimit);
        break;
    case 'P':
        settings.profile = text;
        break;
    // `-j`, `-x` and `-z` are not among the letters of `kDriverCommandLine`; they get here only
    // with a command line that another caller passes in.
    case 'j':
        settings.job_name = text;
        break;
    case 'x':
        settings.printer_option = text;
        break;
    case 'z':
        settings.context_follows = true;
        break;
    default:
        break;
    }
}

} // namespace

JobSettings read_settings(const Arguments& arguments)
{
    const std::string name = gateway::ProgramBaseName(arguments.empty() ? std::string() : arguments.front());
    // An empty argument list gives an empty name, which no prefix begins, so it ends in the error
    // below.
    const Model* model = find_model(name);
    if (!model)
        throw ProgramError(gateway::ExitCode::Unsupported,
                           fmt::format("Error: {} is no model of this gateway.\n", name));
    return read_settings(arguments, *model, kDriverCommandLine);
}

JobSettings read_settings(const Arguments& arguments, const Model& model, const CommandLine& line)
{
    JobSettings settings;
    settings.program = arguments.empty() ? std::string() : arguments.front();
    // Only the address is kept, so the model must outlive the settings. It must be set before
    // `tables()` and `is_canon()`, which both go through it.
    settings.model = &model;
    settings.width_class = model.width_class;
    const FamilyTables& tables = settings.tables();
    settings.resolution = tables.default_resolution;
    // Without a size option the page is the largest that the model takes: 24.25 by 600 inches for
    // `epson7890`.
    settings.width_in = settings.model->max_width_in;
    settings.length_in = tables.max_length_in;
    // The Canon always counts as a sheet printer; for the others `-c` switches this on.
    settings.sheet = settings.is_canon();
    OptionScanner scanner(arguments, line.letters);
    while (const auto option = scanner.getopt()) {
        if (line.effective.find(option->letter) == std::string_view::npos)
            continue;
        apply(settings, *option);
        // The printer must therefore come before `-S`: in `-S -p name` the name is never read, and
        // `run` reports a missing printer.
        if (settings.mode != Mode::Print && !(settings.mode == Mode::Query && line.query_after_options))
            break;
    }
    // `-o` changes only a print job; a query that comes with it still writes its answer.
    if (settings.mode == Mode::Print && !settings.output_file.empty())
        settings.mode = Mode::File;
    return settings;
}

void take_requested_size(JobSettings& settings)
{
    constexpr float kSmallest = 0.1f;
    // Both sizes must be given. This matters when `-s` comes last: `-w 10 -h 12 -s 1` has put A4
    // in effect, and here the page becomes 10 by 12 inches again.
    if (settings.requested_width_in > kSmallest && settings.requested_length_in > kSmallest) {
        settings.width_in = settings.requested_width_in;
        settings.length_in = settings.requested_length_in;
    }
}

bool can_print_borderless(const JobSettings& settings)
{
    if (!settings.borderless)
        return false;
    // `first` must not be asked for more than the span holds, so the smaller count is taken. A
    // model with five ranges accepts a 24 inch roll but not a 36 inch one, which falls into the
    // sixth.
    const auto ranges = settings.tables().borderless_widths.first(
        std::min(settings.model->borderless_ranges, settings.tables().borderless_widths.size()));
    return std::ranges::any_of(ranges, [&](const WidthRange& range) {
        return settings.width_in >= range.min_in && settings.width_in <= range.max_in;
    });
}

void compute_margins(JobSettings& settings)
{
    if (settings.is_canon()) {
        if (settings.borderless) {
            settings.margins = {};
            return;
        }
        // Either a width of about 8.5 inches or one of the first two Canon papers, Legal and
        // Letter.
        const bool letter_wide = (settings.width_in > 8.4f && settings.width_in < 8.6f) || settings.page_size == 0 ||
                                 settings.page_size == 1;
        const float side = letter_wide ? 0.25f : 0.134f;
        const bool matte = settings.ink_set == 1;
        // In the order left, right, top, bottom: matte ink gets 0.98 inch at both ends of the
        // page.
        settings.margins = {side, side, matte ? 0.98f : 0.118f, matte ? 0.98f : 0.197f};
        return;
    }
    const auto& sets = settings.tables().margins;
    const bool capable = can_print_borderless(settings);
    // These are subscripts of the family's margin sets and must follow the order in FamilyTables.
    enum { kSheet, kRoll, kBorderlessSheet, kBorderlessRoll };
    settings.margins =
        settings.sheet ? sets[capable ? kBorderlessSheet : kSheet] : sets[capable ? kBorderlessRoll : kRoll];
    // Tests `-b` as given and not `capable`, so `-D` has no effect beside `-b` even at a width
    // that cannot be borderless.
    if (!settings.sheet && settings.roll_without_margins && !settings.borderless) {
        // Call this once for a job, as each call adds the margins again. Top and bottom are 7/60
        // inch each, so 20 inches become about 20.233.
        settings.length_in += sets[kRoll].top + sets[kRoll].bottom;
        settings.margins.top = 0;
        settings.margins.bottom = 0;
    }
}

} // namespace ov::osdriver
