// The refreshes that reach every region of the canvas when a setting of the whole layout changes: crop marks,
// labels, the cutter, the printer's profiles and the units shown.
#pragma once

#include "layout/model/region/cv10_region.h"

namespace ov::app {

class Cv10RegionsScene;

class CanvasRefreshes {
public:
    explicit CanvasRefreshes(Cv10RegionsScene& scene) : scene_(scene) {}

    void RespondToCropMarks();
    void RespondToAnnotations();
    /// Every region takes the printer's profiles and makes its preview anew.
    void RespondToPrinterProfileChange(const Cv10Region::PrinterColour& colour);
    /// The cutter was engaged or released: cut lines, and the room they take, change on every region.
    void RespondToKerfane();
    void NotifyRegionsOfUnits();

private:
    Cv10RegionsScene& scene_;
};

} // namespace ov::app
