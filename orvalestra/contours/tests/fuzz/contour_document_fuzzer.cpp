// Takes any bytes for a deciphered contour document, and moves, flattens and offsets what it reads.
#include "contours/core/contour_document.h"
#include "contours/core/contour_geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ov::app::CContourSet set;
    ov::app::ParseContourDocument(set, {reinterpret_cast<const char*>(data), size});
    set.Flip(set.RefWidth, set.RefHeight, true);
    set.Rotate90(set.RefWidth, set.RefHeight, false);
    set.MarkAll(true);
    set.ScaleTo(640, 480);
    for (const ov::app::CContourEntry& entry : set.entries) {
        const auto outline = ov::app::FlattenContour(entry.segments, 1.0f);
        ov::app::OffsetPolygon(outline, 2.5);
    }
    ov::app::PrintContourDocument(set);
    return 0;
}
