/*
 * Hands opened pictures to the regions that asked for them. A region can leave the layout before
 * its picture arrives, so both assignments first look it up in the scene's current list and drop
 * the picture silently when it is not there.
 */
#include "canvas/ui/canvas_opened_pictures.h"

#include "canvas/ui/regions_scene.h"
#include "import/model/opening_operations.h"

namespace ov::app {

void CanvasOpenedPictures::ForwardToRegion(Cv10Region* region, const CImageDescription& border)
{
    if (region && scene_.Regions().contains(region))
        region->AssignBorder(border);
}

void CanvasOpenedPictures::ReplaceRegionImage(const ThreadData_AddBackground& request, const CImageDescription& picture)
{
    // The lookup compares the pointer with the list's entries and does not read through it, so it
    // has to stay ahead of the call on the region below.
    if (request.forTemplatesWindow || !request.region || !scene_.Regions().contains(request.region))
        return;
    Cv10Region::BackgroundPicture settings;
    settings.path = request.path;
    settings.fillMode = request.settings.fillMode;
    settings.extraLeft = request.settings.extraLeft;
    settings.extraTop = request.settings.extraTop;
    settings.extraRight = request.settings.extraRight;
    settings.extraBottom = request.settings.extraBottom;
    settings.alpha = request.settings.alpha;
    request.region->SetBackgroundImage(settings, picture);
}

void CanvasOpenedPictures::DeleteLater(QObject* object)
{
    if (object)
        object->deleteLater();
}

} // namespace ov::app
