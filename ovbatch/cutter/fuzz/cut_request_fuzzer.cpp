// Any text either is refused as a cut request or gives commands for a whole cut, with every step within range.
#include "ovbatch/cutter/cut_job.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ov::cutter;
    const ov::JobText text(std::string_view(reinterpret_cast<const char*>(data), size));
    CutRequest request = read_cut_request(text);
    if (request.record) {
        // SVG contours name files; a fuzzed name must not reach the disk.
        for (CutContourSet& set : request.record->closed_sets)
            set.svg_path.clear();
        cut_commands_for_file(*request.record);
    }
    return 0;
}
