/*
 * Keeps the canvas's tool modes as bits of one word and passes each change on to the items already
 * in the scene: text mode to the pages, colour sampling to the regions. Entering one of these
 * modes does not leave the other, so both bits can be set at once. Book mode is held by the page
 * layout and never gets a bit in the word.
 */
#include "canvas/ui/canvas_tools.h"

#include "canvas/ui/canvas_backgrounds.h"
#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/regions_scene.h"
#include "layout/ui/canvas_cursors.h"

namespace ov::app {

bool CanvasTools::HasMode(SceneMode mode) const
{
    if (mode == SceneMode::Book)
        return scene_.PageLayout().BookMode();
    return (mode_ & static_cast<std::uint32_t>(mode)) != 0;
}

void CanvasTools::SetMode(SceneMode mode, bool on)
{
    if (mode == SceneMode::Book) {
        scene_.PageLayout().SetBookMode(on);
        return;
    }
    const auto bit = static_cast<std::uint32_t>(mode);
    // Only this mode's bit changes: switching TextPlacement off in 0x3 leaves 0x2, so colour
    // sampling stays on.
    mode_ = on ? mode_ | bit : mode_ & ~bit;
}

void CanvasTools::EnterTextMode()
{
    SetMode(SceneMode::TextPlacement, true);
    for (Cv10Page* page : scene_.PageItems().Items())
        page->SetTextCursor();
}

void CanvasTools::LeaveTextMode()
{
    // The bit is cleared first, so a page that reads ToolFlags while it picks its cursor finds
    // text mode over.
    SetMode(SceneMode::TextPlacement, false);
    for (Cv10Page* page : scene_.PageItems().Items())
        page->SetCursorShape();
}

void CanvasTools::EnterColorSamplerMode()
{
    SetMode(SceneMode::ColourSampler, true);
    for (Cv10Region* region : scene_.Regions()) {
        region->SetColourPickMode(true);
        region->setCursor(ColourSamplerCursor());
    }
}

void CanvasTools::LeaveColorSamplerMode()
{
    SetMode(SceneMode::ColourSampler, false);
    for (Cv10Region* region : scene_.Regions()) {
        region->SetColourPickMode(false);
        region->setCursor(Qt::ArrowCursor);
        // The next hover sets the cursor of the handle under the pointer again.
        region->MutablePointer().savedCursor = Qt::ArrowCursor;
    }
    // The pickers that started it are checked no more.
    scene_.Backgrounds().CancelPicking();
}

} // namespace ov::app
