#include "canvas/ui/canvas_held_refreshes.h"

#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "shell/model/shell_host.h"

#include <utility>

namespace ov::app {

void CanvasHeldRefreshes::Refresh(Cv10Region& region, RegionChanges changes)
{
    if (holds_ == 0) {
        Apply(region, changes);
        return;
    }
    const auto found = held_index_.constFind(&region);
    // An entry whose region went belongs to another one that the allocator put at the same address.
    if (found != held_index_.cend() && held_[*found].region == &region) {
        held_[*found].changes |= changes;
        return;
    }
    held_index_.insert(&region, held_.size());
    held_.push_back({&region, changes});
}

void CanvasHeldRefreshes::Hold()
{
    ++holds_;
}

void CanvasHeldRefreshes::Release()
{
    if (holds_ == 0 || --holds_ > 0)
        return;
    const std::vector<Held> held = std::exchange(held_, {});
    held_index_.clear();
    for (const Held& entry : held)
        if (entry.region)
            Apply(*entry.region, entry.changes);
}

void CanvasHeldRefreshes::Apply(Cv10Region& region, RegionChanges changes)
{
    if (changes.testFlag(RegionChange::Pages) && scene_.ContainsRegion(region))
        scene_.PageLayout().UpdateRegionPages(region);
    if (changes.testFlag(RegionChange::StatusText))
        region.UpdateStatusText();
    if (changes.testFlag(RegionChange::Decorations) && scene_.ContainsRegion(region)) {
        // A change of size or look builds the marks and label anew; a move only carries them along, and so does
        // each step of a drag that moves, whose press built them.
        RegionDecorator& decorator = scene_.Decorator();
        const RegionPointerState& pointer = region.Pointer();
        const bool moving = pointer.dragActive && !pointer.resizeDrag && !pointer.tileDrag;
        if (changes.testFlag(RegionChange::SettingsPanel) && !moving) {
            decorator.UpdateCropMarks(region);
            decorator.UpdateAnnotation(region);
        }
        decorator.PlaceDecorations(region);
    }
    ShellHost& shell = scene_.Shell();
    if (changes.testFlag(RegionChange::PropertiesPalette) && &region == scene_.ActiveRegion())
        shell.ShowRegion(&region);
    else if (changes & (RegionChange::StatusText | RegionChange::Pages | RegionChange::PropertiesPalette))
        shell.FollowRegion(region);
    if (changes.testFlag(RegionChange::SettingsPanel) && &region == scene_.PageLayout().FirstRegion())
        shell.SetJobName(region.State().source.displayName);
    if (changes.testFlag(RegionChange::Repaint))
        region.update();
    // A text drawn anew at each key shows in its own rectangle alone: the views repaint that, not the whole canvas.
    if (changes == RegionChanges(RegionChange::Repaint) && region.State().flags.has(RegionFlag::Text))
        for (QGraphicsView* view : scene_.views())
            if (auto* canvas = qobject_cast<Cv10RegionsView*>(view))
                canvas->RepaintChangedItemsOnly();
}

} // namespace ov::app
