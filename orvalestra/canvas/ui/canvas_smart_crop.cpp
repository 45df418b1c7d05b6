/*
 * Opens a single crop window on a region and wires its changes back to the template groups. Open
 * installs the two sync callbacks before it hands the region over and shows the window. The
 * guarded window pointer is the only state: it turns null when the window is destroyed, which lets
 * the next one open.
 */
#include "canvas/ui/canvas_smart_crop.h"

#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/regions_scene.h"
#include "contours/ui/smart_crop_window.h"
#include "layout/model/templates/template_data.h"

namespace ov::app {

void CanvasSmartCrop::Open(Cv10Region& region, QWidget* parent)
{
    // The window shows the preview; until it is made there is nothing to crop on.
    if (window_ || region.Pictures().preview.isNull())
        return;
    window_ = new CSmartCropWnd(parent);
    CanvasTemplates& templates = scene_.Templates();
    window_->SetGroupSync(
        {.crop =
             [&templates](Cv10Region& cropped) {
                 const CTemplateData* data = cropped.TemplateFrames();
                 if (!data)
                     return;
                 // Every copy of the template shows the group's picture alike.
                 const QList<Cv10Region*> copies = templates.TemplateCopies(data->name);
                 // No background in the layout carries this template's name, so the crop is spread
                 // through the region's own frame data instead.
                 if (copies.isEmpty()) {
                     SyncGroupCropOfRegion(data->frames, cropped);
                     return;
                 }
                 // Group and aspect are looked up once, in the cropped region's own frames, and
                 // then applied to the frames of each copy.
                 const FrameGroup group = FrameOfRegion(data->frames, &cropped);
                 for (const Cv10Region* copy : copies)
                     SyncGroupCrop(copy->TemplateFrames()->frames, cropped, group.aspect, group.groupReference);
             },
         .placement = [&templates](Cv10Region& placed) { templates.SyncGroupContentPlacement(placed); }});
    window_->SetRegion(&region);
    window_->show();
    window_->activateWindow();
    window_->raise();
    window_->setFocus();
}

CSmartCropWnd* CanvasSmartCrop::Window() const
{
    return window_;
}

void CanvasSmartCrop::CloseOf(const Cv10Region& region)
{
    if (window_ && window_->Region() == &region)
        window_->close();
}

} // namespace ov::app
