// For the tests: holds the progress block of a printer query as the layout program does, says "held", and prints
// every new text that it sees there, one a line, until its input ends.
#include "formats/progress_block.h"
#include "platform/program.h"
#include "platform/stream.h"

#include <cstdio>

int main(int argc, char** argv)
{
    return ov::run_program([&] {
        const ov::ProgressBlock block;
        std::fputs("held\n", stdout);
        std::fflush(stdout);
        std::string last;
        for (bool open = true; open;) {
            open = !ov::wait_readable(ov::kStandardInput, {std::chrono::milliseconds(1)});
            if (const auto text = block.latest(); text && *text != last) {
                last = *text;
                std::fputs((last + "\n").c_str(), stdout);
                std::fflush(stdout);
            }
        }
        (void)argc;
        (void)argv;
        return 0;
    });
}
