// What the opening thread brings back to regions of the canvas: a border, a background picture, and a separated
// picture's reference region to delete once it is out of the layout.
#pragma once

class QObject;

namespace ov::app {

class CImageDescription;
class Cv10Region;
class Cv10RegionsScene;
struct ThreadData_AddBackground;

class CanvasOpenedPictures {
public:
    explicit CanvasOpenedPictures(Cv10RegionsScene& scene) : scene_(scene) {}

    /// A border for `region` while it is in the layout.
    void ForwardToRegion(Cv10Region* region, const CImageDescription& border);
    /// The picture opened for a region's background: the region that the request names takes it while it is in the
    /// layout. Requests of the templates window are not the layout's.
    void ReplaceRegionImage(const ThreadData_AddBackground& request, const CImageDescription& picture);
    /// Deletes the object on its own thread once control returns to its event loop; safe to call from any thread.
    /// The opening thread hands over a separated picture's reference region so, once it is out of the layout.
    static void DeleteLater(QObject* object);

private:
    Cv10RegionsScene& scene_;
};

} // namespace ov::app
