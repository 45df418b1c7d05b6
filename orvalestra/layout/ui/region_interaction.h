// How a region answers the pointer and the keyboard on the canvas: selection by click and Ctrl-click, moves, the
// eight resize handles, Shift's tile spacing and tiled size, snapping to guides on release, colour picking, arrow
// nudges, the context menu and drops of cut contours, borders and pictures. Every drag ends in one undo step.
#pragma once

#include "layout/model/interaction/region_gestures.h"
#include "layout/model/region/region_host.h"

#include <QPointF>
#include <QPointer>

#include <memory>
#include <unordered_map>
#include <vector>

class QPoint;

namespace ov::app {

class CUndoCommand;
class Cv10Guide;
class UndoLayout;

/// What the interaction asks of the scene and the windows around it.
class RegionCanvas {
public:
    virtual ~RegionCanvas() = default;

    virtual UndoLayout& Layout() = 0;
    /// Dropped when its states before and after are equal.
    virtual void PushUndoCommand(std::unique_ptr<CUndoCommand> command) = 0;

    virtual int SelectedRegionCount() const = 0;
    virtual void DeselectAllExcept(Cv10Region& region) = 0;
    /// The region leaves the selection while current: another selected one becomes current.
    virtual void MakeAnotherSelectedCurrent(Cv10Region& region) = 0;
    /// The boundary that encloses the region; none for none.
    virtual Cv10Region* EnclosingBoundary(const Cv10Region& region) const = 0;
    /// Repaints everything that shows regions.
    virtual void RepaintScene() = 0;

    virtual void ShowSmartGuides(Cv10Region& region) = 0;
    virtual void RemoveSmartGuides() = 0;
    virtual void UpdateRegionPages(Cv10Region& region) = 0;
    /// After a release: what the boundaries hold may have changed.
    virtual void RefreshBoundaries() = 0;
    /// The settings side panel and the properties palette show the region.
    virtual void ShowRegion(Cv10Region& region) = 0;
    virtual void UpdateActions() = 0;
    /// Crop marks and label where the region stands now.
    virtual void PlaceDecorations(Cv10Region& region) = 0;
    virtual void UpdateCropMarks(Cv10Region& region) = 0;

    /// Colour picking: the canvas turns it on for all regions; a pick on any region ends it for all.
    virtual void PickColour(Cv10Region& region, QPointF item_point) = 0;
    virtual void EndColourPick() = 0;
    /// Loads a text region into the open text editor; false when the editor is closed.
    virtual bool EditTextInOpenEditor(Cv10Region& region) = 0;
    /// The double click: the region's crop window, where one may open and the canvas has one.
    virtual bool OffersSmartCrop() const = 0;
    virtual void OpenSmartCrop(Cv10Region& region) = 0;
    /// The region's context menu (its actions), run at a screen position.
    virtual void RunRegionMenu(Cv10Region& region, const QPoint& screen_pos) = 0;
    /// A border image dropped on the region goes to the opening thread, which reads it and assigns it.
    virtual void QueueBorder(Cv10Region& region, const QString& path) = 0;
};

class CanvasRegionInteraction : public RegionInteraction {
public:
    explicit CanvasRegionInteraction(RegionCanvas& canvas) : canvas_(canvas) {}

    void HoverMove(Cv10Region& region, QGraphicsSceneHoverEvent& event) override;
    void MousePress(Cv10Region& region, QGraphicsSceneMouseEvent& event) override;
    void MouseMove(Cv10Region& region, QGraphicsSceneMouseEvent& event) override;
    void MouseRelease(Cv10Region& region, QGraphicsSceneMouseEvent& event) override;
    void MouseDoubleClick(Cv10Region& region, QGraphicsSceneMouseEvent& event) override;
    void KeyPress(Cv10Region& region, QKeyEvent& event) override;
    void ContextMenu(Cv10Region& region, QGraphicsSceneContextMenuEvent& event) override;
    void DragEnter(Cv10Region& region, QGraphicsSceneDragDropEvent& event) override;
    void DragMove(Cv10Region& region, QGraphicsSceneDragDropEvent& event) override;
    void DragLeave(Cv10Region& region, QGraphicsSceneDragDropEvent& event) override;
    void Drop(Cv10Region& region, QGraphicsSceneDragDropEvent& event) override;

    /// The scene's snapping aligned the moving region with `guide`; the release puts it exactly on the line.
    void AttachGuide(Cv10Region& region, Cv10Guide& guide);
    /// A guide that no longer holds the moving region lets it go: the release does not put the region on it.
    void DetachGuide(Cv10Region& region, const Cv10Guide& guide);
    /// The region goes: nothing of it is kept.
    void Forget(const Cv10Region& region);

    const Cv10Region* LastPressedRegion() const { return lastPressed_; }
    bool RegionMenuShown() const { return menuShown_; }
    /// Most menu actions clear it once they run.
    void SetRegionMenuShown(bool shown) { menuShown_ = shown; }

private:
    /// The gesture that the last started press began, for the move and release that follow it.
    struct Drag {
        Gesture gesture = Gesture::Move;
        bool started = false;
        std::vector<QPointer<Cv10Guide>> snapped;
    };
    Drag& DragOf(const Cv10Region& region) { return drags_[&region]; }

    RegionCanvas& canvas_;
    QPointer<Cv10Region> lastPressed_;
    bool menuShown_ = false;
    std::unordered_map<const Cv10Region*, Drag> drags_;
};

} // namespace ov::app
