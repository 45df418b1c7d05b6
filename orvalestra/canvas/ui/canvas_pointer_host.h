// What the regions' pointer and key handling asks of the canvas: the undo steps of drags, the selection, the guides
// shown while a region is pressed, the refreshes after a release, colour picking, the crop window of a double click,
// the region menu and the borders dropped on a region. The colour picked, the crop asked for and the border dropped
// reach the main window as signals, whose region type is whole here so that queued and spied signals carry it.
#pragma once

#include "layout/model/region/cv10_region.h"
#include "layout/ui/region_interaction.h"

#include <QObject>
#include <QPointF>
#include <QString>

namespace ov::app {

class Cv10RegionsScene;

class CanvasPointerHost : public QObject, public RegionCanvas {
    Q_OBJECT

public:
    explicit CanvasPointerHost(Cv10RegionsScene& scene) : scene_(scene) {}

    UndoLayout& Layout() override;
    void PushUndoCommand(std::unique_ptr<CUndoCommand> command) override;
    int SelectedRegionCount() const override;
    void DeselectAllExcept(Cv10Region& region) override;
    void MakeAnotherSelectedCurrent(Cv10Region& region) override;
    Cv10Region* EnclosingBoundary(const Cv10Region& region) const override;
    void RepaintScene() override;
    void ShowSmartGuides(Cv10Region& region) override;
    void RemoveSmartGuides() override;
    void UpdateRegionPages(Cv10Region& region) override;
    /// Each boundary finds the regions it encloses anew.
    void RefreshBoundaries() override;
    void ShowRegion(Cv10Region& region) override;
    void UpdateActions() override;
    void PlaceDecorations(Cv10Region& region) override;
    void UpdateCropMarks(Cv10Region& region) override;
    void PickColour(Cv10Region& region, QPointF item_point) override { emit ColourPicked(&region, item_point); }
    void EndColourPick() override;
    /// The text editor is the text tool's; until one is open a text region is edited by none.
    bool EditTextInOpenEditor(Cv10Region& region) override;
    bool OffersSmartCrop() const override;
    void OpenSmartCrop(Cv10Region& region) override { emit SmartCropRequested(&region); }
    /// Runs the region's menu; the chosen action is carried out once the menu and the event that opened it are done.
    void RunRegionMenu(Cv10Region& region, const QPoint& screen_pos) override;
    void QueueBorder(Cv10Region& region, const QString& path) override;

signals:
    /// Colour picking took the colour under a point of the region (item coordinates).
    void ColourPicked(ov::app::Cv10Region* region, QPointF item_point);
    void SmartCropRequested(ov::app::Cv10Region* region);
    /// A border image was dropped on the region; the opening thread reads it and assigns it.
    void BorderDropped(ov::app::Cv10Region* region, QString path);

private:
    Cv10RegionsScene& scene_;
};

} // namespace ov::app
