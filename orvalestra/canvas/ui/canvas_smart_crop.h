// The layout's smart crop window: one at a time, on a picture whose preview is made, closed once its picture leaves
// the layout. A crop or a place under the border made in it reaches the other frames of the picture's template group.
#pragma once

#include <QPointer>

class QWidget;

namespace ov::app {

class CSmartCropWnd;
class Cv10Region;
class Cv10RegionsScene;

class CanvasSmartCrop {
public:
    explicit CanvasSmartCrop(Cv10RegionsScene& scene) : scene_(scene) {}

    /// Opens the crop window on the region over `parent`; nothing opens while one is open.
    void Open(Cv10Region& region, QWidget* parent);
    /// The open window; none once it closed.
    CSmartCropWnd* Window() const;
    /// A crop window must not outlive its region's place in the layout.
    void CloseOf(const Cv10Region& region);

private:
    Cv10RegionsScene& scene_;
    QPointer<CSmartCropWnd> window_;
};

} // namespace ov::app
