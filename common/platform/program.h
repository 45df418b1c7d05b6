// How a program starts and ends: errors travel up as exceptions and become a message and an exit code here.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov {

/// A command line, the program's name first.
using Arguments = std::vector<std::string>;

/// Ends the program. The message goes to standard error as it stands, with its own line end; it may be empty.
class ProgramError : public std::runtime_error {
public:
    /// `code` is a number or one of the program's own named exit codes.
    template <class Code>
    ProgramError(Code code, const std::string& message) : runtime_error(message), exit_code_(static_cast<int>(code))
    {
    }

    int exit_code() const { return exit_code_; }

private:
    int exit_code_;
};

/// Runs a program's body and returns its exit code. An exception other than ProgramError gives an "Error: " line
/// and 1. SIGPIPE and SIGXFSZ are ignored, so that a lost reader or a size limit is a failed write like any other.
int run_program(const std::function<int()>& body);

} // namespace ov
