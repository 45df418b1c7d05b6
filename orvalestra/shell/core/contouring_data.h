// The parameters with which a cut contour is traced around a picture, and the size of the traced result. Layout regions
// carry them, the contouring panel edits them and contour documents store them.
#pragma once

#include <cstdint>

namespace tinyxml2 {
class XMLElement;
class XMLPrinter;
} // namespace tinyxml2

namespace ov::app {

struct SContouringData {
    /// A wrap contour: closed outer contours become their convex hull before they are offset.
    bool IsWrap = false;
    /// Inner contours (holes) are left out.
    bool ExcludeInteriors = false;
    /// Passed on to the tracing unchanged.
    std::int32_t Flags = 8;
    /// The tracer's cut-off between dark and light, a fraction of full scale.
    float Threshold = 0.95f;
    /// Resolution of the raster on which contours are traced.
    float Dpi = 64.0f;
    float Notch = 0.0f;
    /// Offset of the cut from the picture's edge, in inches; negative goes inward.
    float Offset = 0.0f;
    /// Diameter, in inches, of the smallest contour kept.
    float MinimalContourDiameter = 1.0f;
    /// Size of the trace raster in pixels.
    std::int32_t ContourWidth = 0;
    std::int32_t ContourHeight = 0;
    /// The smallest border around the picture's content, in trace-raster pixels, that the traced contours already
    /// include. Set by tracing and reading; documents do not store it.
    std::int32_t AppliedOffset = 0;
    /// Pixels an inch of the raster that the contours were traced on: `Dpi`, or fewer for a picture of fewer pixels an
    /// inch, which is traced at its own size. 0 while it is not known, and then `Dpi` holds. Set by tracing and where
    /// contours are read onto their picture; documents do not store it.
    float TracedPixelsPerInch = 0;

    /// Pixels an inch of the trace raster, in which offsets and the smallest contour are measured.
    float PixelsPerInch() const { return TracedPixelsPerInch > 0 ? TracedPixelsPerInch : Dpi; }
    /// Square raster pixels of a circle of the smallest kept diameter.
    float MinimalContourArea() const;
    /// Takes the parameters of `other`; the size of the traced result, its resolution and the applied offset stay.
    void CopyParameters(const SContouringData& other);

    /// Ten child elements of the element that `printer` has open, from `MinimalContourDiameter` to `ContourHeight`.
    void WriteXml(tinyxml2::XMLPrinter& printer) const;
    /// Takes each field whose child element is there. Always true.
    bool ReadXml(const tinyxml2::XMLElement& element);

    bool operator==(const SContouringData&) const = default;
};

/// The name under which the contouring passes know the record.
using SContouringParams = SContouringData;

} // namespace ov::app
