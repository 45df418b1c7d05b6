// The main window's tools on one picture or text of the layout, which the canvas opens from a region's menu or a
// double click: the text editor beside the canvas, and the corrections window to correct a picture, to separate a PDF
// page's inks or to trace a picture's cut contours. The windows open and the calls return at once.
#pragma once

#include <optional>

namespace ov::app {

class Cv10Region;

class RegionTools {
public:
    virtual ~RegionTools() = default;

    /// Loads a text region into the open text editor; false when none is open.
    virtual bool EditTextInOpenEditor(Cv10Region& region) = 0;
    /// Loads a text region into the open text editor, or opens one for it.
    virtual void EditTextRegion(Cv10Region& region) = 0;

    /// The corrections window on a picture: on a tool (0 tone, 1 cast, 2 histograms, 3 gamut, 4 sharpening), or
    /// without one for the picture alone at full resolution.
    virtual void OpenCorrections(Cv10Region& region, std::optional<int> tool) = 0;
    /// The corrections window on a PDF page's separations.
    virtual void OpenSeparations(Cv10Region& region) = 0;
    /// The corrections window on a picture to trace, edit and save its cut contours.
    virtual void OpenContouring(Cv10Region& region) = 0;
};

} // namespace ov::app
