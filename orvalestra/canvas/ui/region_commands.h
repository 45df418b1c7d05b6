// The commands of the tool bar on the current region, and the region menu's Centre, Fit and Fill: each is one step
// of the layout's undo.
#pragma once

namespace ov::app {

class Cv10Region;
class Cv10RegionsScene;

class RegionCommands {
public:
    explicit RegionCommands(Cv10RegionsScene& scene) : scene_(scene) {}

    void CenterCurrentRegion();
    void FitCurrentRegion();
    /// Asks the margins first; a cancelled or negative answer changes nothing.
    void FitCurrentRegionToMargins();
    /// Centre, Fit or Fill of one region, as its menu gives them.
    void CenterRegion(Cv10Region& region);
    void FitRegion(Cv10Region& region, bool fill);
    /// A separation plane turns only once the warning is accepted.
    void RotateCurrentRegion(bool counter_clockwise);
    void RestoreOriginalSize();
    void MirrorCurrentRegion(bool horizontal);

private:
    Cv10RegionsScene& scene_;
};

} // namespace ov::app
