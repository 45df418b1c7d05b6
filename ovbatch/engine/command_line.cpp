/*
 * Turns the program's arguments into a CommandLine. Wrong options, a missing description, or a
 * missing printer without -U end in usage(), so a returned line has what its mode needs.
 */
#include "ovbatch/engine/command_line.h"

#include "formats/text.h"
#include "ovbatch/engine/failure.h"
#include "platform/options.h"

namespace ov::engine {
namespace {

constexpr int kMostCopies = 100;

[[noreturn]] void usage()
{
    fail(ExitCode::Usage, "usage: ovbatch -c PRINTER [-n COPIES] [-r] [-t] [-N] DESCRIPTION\n"
                          "       ovbatch -U [-u FOLDER] [-N] DESCRIPTION");
}

int copies_from(const std::string& argument)
{
    // Text that is no number becomes 0 and gets the same message as a count out of range.
    const int copies = parse_number<int>(argument).value_or(0);
    if (copies < 1 || copies > kMostCopies)
        fail(ExitCode::Usage, "the number of copies must be from 1 to {}.", kMostCopies);
    return copies;
}

} // namespace

CommandLine parse_command_line(const Arguments& arguments)
{
    CommandLine line;
    // A colon marks a letter that takes a value.
    OptionScanner scanner(arguments, "c:n:rtx:y:N:Uu:");
    while (const auto option = scanner.getopt()) {
        switch (option->letter) {
        case 'c':
            line.printer = option->argument;
            break;
        case 'n':
            line.copies = copies_from(option->argument);
            break;
        case 'r':
            line.remove_request = true;
            break;
        case 't':
            line.transferred = true;
            break;
        case 'N':
            line.request = option->argument;
            break;
        case 'U':
            line.cut = true;
            break;
        case 'u':
            line.save_cut_to = option->argument;
            break;
        // Accepted and ignored; their values are still consumed, so they are not taken for the
        // description.
        case 'x':
        case 'y':
            break;
        default:
            usage();
        }
    }
    // A request given with -N wins over a plain argument.
    if (line.request.empty() && !scanner.remaining().empty())
        line.request = scanner.remaining().front();
    if ((line.printer.empty() && !line.cut) || line.request.empty())
        usage();
    return line;
}

} // namespace ov::engine
