// The progress lines that the scheduler reads from the engine's standard output.
#pragma once

#include <string>

namespace ov::engine {

/// Fractions run from 0 to 1. A line that equals the one before it is left out.
class Progress {
public:
    /// Part 0 is the job as a whole; the picture of block n is part n + 1.
    void processing(double fraction, int part = 0);
    void printing(double fraction);

private:
    void report(std::string line);

    std::string last_line_;
};

} // namespace ov::engine
