#include "platform/program.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ov {
namespace {

// A file must never be opened onto a standard descriptor that the parent left closed, or messages would land in it.
// The placeholders face the wrong way, so that using them still fails.
void occupy_standard_descriptors()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) < 0)
            ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
}

} // namespace

int run_program(const std::function<int()>& body)
{
    occupy_standard_descriptors();
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return body();
    } catch (const ProgramError& error) {
        std::fputs(error.what(), stderr);
        return error.exit_code();
    } catch (const std::bad_alloc&) {
        std::fputs("Error: out of memory.\n", stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Error: %s\n", error.what());
    }
    return 1;
}

} // namespace ov

#ifdef __SANITIZE_ADDRESS__
// Fontconfig holds its configuration through offsets, which the leak checker cannot follow.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
