// Takes any bytes as a converter's cut-path block and as the contour tracer's DXF, and builds contour sets of them as
// a picture's reading and a tracing do. Whatever the bytes claim, every point that comes out is finite.
#include "contours/core/contour_tracer.h"
#include "contours/core/embedded_contours.h"

#include <cmath>
#include <cstdlib>

namespace {

void require_finite(const ov::app::CContourSet& set)
{
    for (const ov::app::CContourEntry& entry : set.entries)
        for (const ov::app::CContourSegment& s : entry.segments)
            if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) || !std::isfinite(s.y2))
                std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ov;
    using namespace ov::app;
    try {
        InputStream in(Bytes(data, data + size));
        const CContourSet set = ContoursFromCutPaths(read_cut_paths(in), 640, 480, 64);
        if (set.count() > 64)
            std::abort();
        require_finite(set);
    } catch (const StreamError&) {
    }
    CContourSet traced;
    ReadTracerDxf({reinterpret_cast<const char*>(data), size}, kKeepInteriors, traced);
    require_finite(traced);
    return 0;
}
