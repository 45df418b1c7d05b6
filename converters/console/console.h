// The page server: renders PDF pages and bands of them for the layout program's previews, one per "run" command,
// and hands the pixels over through shared memory.
#pragma once

#include "platform/program.h"

#include <optional>
#include <string>

namespace ov::console {

/// What the lines before a "run" described.
struct RenderCommand {
    std::string path;
    double scale = 0;
    int flags = 0;
    int page = 0;
    int rotation = 0;
    /// The band's first and last row, both included; nothing for the whole page.
    std::optional<std::pair<int, int>> range;
};

/// Arguments: the layout program's process number and the size of the shared pair in bytes. Reads commands until
/// "quit" or the end of the input.
int run(const Arguments& arguments);

} // namespace ov::console
