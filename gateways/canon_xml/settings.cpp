/*
 * Gathers the settings of a run from two places, the machine's settings and the command line. Both
 * readers start from the defaults in their structs and overwrite them as values turn up. Unusable
 * values are not reported here: they are ignored, limited or turned into 0, depending on the
 * setting. The model is chosen from the program name before the options are read, because its size
 * limits and desktop flag decide what several options do.
 */
#include "gateways/canon_xml/settings.h"

#include "formats/text.h"
#include "gateways/runtime/job_options.h"
#include "platform/settings.h"

namespace ov::canon {
namespace {

// -A, -B, -e, -F, -f, -g, -i, -l, -N, -n, -O, -r, -T and -Z are taken with their words and change nothing.
constexpr std::string_view kOptionLetters = "A:aBbCcDd:eF:f:gh:I:i:j:k:Ll:M:N:n:Oo:P:p:QqR:rSs:T:t:w:Z";
constexpr std::string_view kSection = "Canon";

// Negative values pass through, because a negative size means that none was given. With a limit of
// 24.25, 30 becomes 24.25 and -1 stays -1.
float limited(float value, float largest)
{
    return value < 0 ? value : std::min(value, largest);
}

/// As the C library reads a number: its leading digits, else 0.
int leading_int(std::string_view text)
{
    // In empty or all-blank text the search returns npos, with which substr would throw; the min
    // turns it into the text's size, so the rest is empty and reads as 0.
    const std::string_view trimmed = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    return leading_number<int>(trimmed).value_or(0);
}

} // namespace

MachineSettings read_machine_settings()
{
    MachineSettings settings;
    try {
        const IniFile file = machine_settings();
        const auto port = [&](std::string_view key, std::uint16_t& target) {
            const std::optional<unsigned> value = parse_number<unsigned>(file.get(kSection, key).value_or(""));
            // The range is tested before the cast, which would otherwise wrap 65616 round to port
            // 80. A refused value leaves the default in place.
            if (value && *value > 0 && *value <= UINT16_MAX)
                target = static_cast<std::uint16_t>(*value);
        };
        // Unlike a port, a wait may be 0.
        const auto wait = [&](std::string_view key, Duration& target) {
            if (const auto value = parse_number<unsigned>(file.get(kSection, key).value_or("")))
                target = std::chrono::milliseconds(*value);
        };
        port("CommandPort", settings.command_port);
        port("PrintPort", settings.print_port);
        settings.command_namespace = file.get(kSection, "CommandNamespace").value_or(settings.command_namespace);
        settings.maker_namespace = file.get(kSection, "MakerNamespace").value_or(settings.maker_namespace);
        Timings& t = settings.timings;
        wait("ConnectMs", t.connect);
        wait("CommandSessionMs", t.command_session);
        wait("ResourceSessionMs", t.resource_session);
        wait("PollMs", t.poll);
        wait("BusyRetryMs", t.busy_retry);
        wait("TimeoutRetryMs", t.timeout_retry);
        wait("ResourceTimeoutRetryMs", t.resource_timeout_retry);
    } catch (const std::system_error&) {
        // Settings that cannot be read leave the printer's own values.
    }
    return settings;
}

// The member order matters: program is declared before model, so it is already set when the model
// is looked up from it.
JobSettings::JobSettings(const Arguments& arguments)
    : program(arguments.empty() ? "" : arguments.front()), model(model_of_program(gateway::ProgramBaseName(program)))
{
    OptionScanner scanner(arguments, kOptionLetters);
    while (const auto option = scanner.getopt()) {
        const std::string& text = option->argument;
        const std::optional<double> number = gateway::signed_numeric_value(text);
        switch (option->letter) {
        case 'p':
            printer = text;
            break;
        case 'q':
            query = true;
            break;
        case 'Q':
            describe = true;
            break;
        case 'S':
            status = true;
            break;
        case 'o':
            file_output = text;
            break;
        case 'M':
            media_name = text;
            break;
        case 'P':
            profile_name = text;
            profile = gateway::make_color_path(text);
            break;
        case 'I':
            // Text that is no number keeps the earlier value, while a number outside 0 to 3
            // selects set 0: 5 gives 0, not 3.
            if (number)
                ink_set = gateway::to_int(*number) >= 0 && gateway::to_int(*number) <= 3 ? gateway::to_int(*number) : 0;
            break;
        case 'd':
            if (number)
                quality = gateway::to_int(*number);
            break;
        case 't':
            // Text without leading digits sets 0 here, whereas -d would keep its earlier value.
            tray = leading_int(text);
            break;
        case 's':
            page_size = leading_int(text);
            break;
        case 'w':
            if (number)
                width_in = limited(static_cast<float>(*number), model.max_width_in);
            break;
        case 'h':
            if (number)
                height_in = limited(static_cast<float>(*number), model.max_length_in);
            break;
        case 'a':
            // On a desktop model the option is accepted but the flag stays false.
            auto_cut = !model.is_desktop();
            break;
        case 'D':
            paper_save = !model.is_desktop();
            break;
        case 'c':
            sheet = true;
            break;
        case 'C':
            shift_down = true;
            break;
        case 'b':
            borderless = true;
            break;
        case 'L':
            clear_coat = true;
            break;
        case 'j':
            job_name = text;
            break;
        }
    }
}

} // namespace ov::canon
