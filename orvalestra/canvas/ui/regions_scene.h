// The one scene of the layout. It shows the layout pages, which hold the page size, the grid and the regions in
// stacking order; the clipboard and the templates it is handed in the program's context. It is the host of every
// region. What the regions, pages and undo commands ask of the canvas, and each of its own actions, is an object of its
// own beside it: the painting, the pointer's host, the page items and page actions, the undo layout, the selection, the
// tool modes, the refreshes of the whole layout and of each region, the placement of new pictures, the clipboard's
// copies and pastes, the templates, what the opening thread brings back, the print action, the guides, the region
// commands and the region menu. What it needs from the main window it asks through the shell host.
#pragma once

#include "canvas/model/layout_pages.h"
#include "canvas/ui/canvas_tools.h"
#include "layout/model/region/cv10_region.h"
#include "layout/ui/device_picture.h"
#include "layout/ui/page_item.h"
#include "layout/ui/region_decorator.h"
#include "layout/ui/region_interaction.h"
#include "shell/records/program_context.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

namespace ov::app {

class OpeningQueue;
class ShellHost;
class CanvasBackgrounds;
class CanvasClipboard;
class CanvasGuides;
class CanvasHeldRefreshes;
class CanvasOpenedPictures;
class CanvasPageActions;
class CanvasPageItems;
class CanvasPainting;
class CanvasPlacement;
class CanvasPointerHost;
class CanvasPrintAction;
class CanvasRefreshes;
class CanvasRegionMenu;
class CanvasSelection;
class CanvasSmartCrop;
class CanvasTemplates;
class CanvasUndoLayout;
class RegionCommands;

class Cv10RegionsScene : public QGraphicsScene, public RegionHost, public PaintedOver {
    Q_OBJECT

public:
    /// Shows `pages`, which whoever owns the layout makes before the scene and keeps until after it.
    Cv10RegionsScene(ProgramContext& context, LayoutPages& pages, ShellHost& shell, OpeningQueue& opening,
                     QObject* parent = nullptr);
    /// Takes every region out of the layout and deletes it, and stops following the pages; the shell's undo history
    /// goes first, since what it holds refers to the scene.
    ~Cv10RegionsScene() override;

    ProgramContext& Context() const { return context_; }
    ShellHost& Shell() const { return shell_; }
    OpeningQueue& Opening() const { return opening_; }

    // The objects beside the scene.
    /// The painter in use and the frame a view paints.
    CanvasPainting& Painting() const { return *painting_; }
    /// What the regions' pointer and key handling asks; its signals tell of picked colours, crops and borders.
    CanvasPointerHost& PointerHost() const { return *pointer_host_; }
    /// What the pages ask; its signals ask for a shuffle, a new text or a new boundary.
    CanvasPageActions& PageActions() const { return *page_actions_; }
    CanvasPageItems& PageItems() const { return *page_items_; }
    /// The layout as the undo commands see it.
    CanvasUndoLayout& UndoTarget() const { return *undo_layout_; }
    CanvasSelection& Selection() const { return *selection_; }
    CanvasTools& Tools() const { return *tools_; }
    CanvasRefreshes& Refreshes() const { return *refreshes_; }
    CanvasPlacement& Placement() const { return *placement_; }
    CanvasClipboard& Clipboard() const { return *clipboard_; }
    CanvasTemplates& Templates() const { return *templates_; }
    /// The smart crop window, open on one picture at a time.
    CanvasSmartCrop& SmartCrop() const { return *smart_crop_; }
    CanvasOpenedPictures& OpenedPictures() const { return *opened_; }
    /// The background and boundary dialogs, and the colours picked for them.
    CanvasBackgrounds& Backgrounds() const { return *backgrounds_; }
    /// The tool bar's commands on the current region and the menu's Centre, Fit and Fill, each one undo step.
    RegionCommands& Commands() const { return *commands_; }
    /// The regions' context menu.
    CanvasRegionMenu& RegionMenus() const { return *region_menu_; }
    /// The print action and the hot folder's jobs of this layout, with their dialogs.
    CanvasPrintAction& Printing() const { return *printing_; }
    /// The guides pulled from the rulers and those that live while a region is pressed, and their snaps.
    CanvasGuides& Guides() const { return *guides_; }
    CanvasRegionInteraction& RegionPointer() { return interaction_; }
    RegionDecorator& Decorator() { return decorator_; }

    // PaintedOver
    const QRegion* HiddenBelowPictures(const QPainter& painter, double z) const override;
    app::PictureWorkers* PictureWorkers() const override;
    std::shared_ptr<KeptPictures> Kept() const override;

    // RegionHost
    const SAppPreferences& Preferences() const override { return context_.settings.Preferences; }
    const CPrintSetup& PrintSetup() const override { return context_.settings.PrintSetup; }
    PrinterState* Printer() const override { return context_.printer_state; }
    std::vector<PageFrame> PageFrames() const override { return page_layout_.Frames(); }
    const PageFrame* PageRightOf(const PageFrame& page) const override { return page_layout_.PageRightOf(page); }
    const PageFrame* PageBelow(const PageFrame& page) const override { return page_layout_.PageBelow(page); }
    QPointF PageOrigin(int page_index) const override { return page_layout_.PageOrigin(page_index); }
    bool BookMode() const override { return page_layout_.BookMode(); }
    double BindingGap() const override { return page_layout_.BindingGap(); }
    PageMargins Margins() const override { return page_layout_.Margins(); }
    void ShowMessage(RegionMessage kind, const QString& text) override;
    /// The current region, or null.
    Cv10Region* ActiveRegion() const override { return current_; }
    void SetActiveRegion(Cv10Region* region) override;
    void PushUndo(std::unique_ptr<QUndoCommand> command) override;
    /// While the undo layout holds refreshes, each region's wait and merge into one.
    void Refresh(Cv10Region& region, RegionChanges changes) override;
    void Forget(Cv10Region& region) override;
    RegionPainter* Painter() const override;
    RegionInteraction* Interaction() const override { return const_cast<CanvasRegionInteraction*>(&interaction_); }
    /// The boundary goes before the regions it encloses in the list when it stood above one of them.
    QList<QPointer<Cv10Region>> RegionsWithin(Cv10Region& boundary) override;
    QList<QPointer<Cv10Region>> SeparationPlanes(const QUuid& group) const override;
    /// From the profile catalogue, none while it has none.
    RegionColourDefaults ColourDefaults() const override;
    bool AskUseEmbeddedProfile(const QString& name) override;
    /// Through the opening thread, which hands the border to the region while it is in the layout.
    void ReadBorder(Cv10Region& region, const QString& path) override;
    std::shared_ptr<jobcolour::ChainCache> ColourChains() const override;
    std::optional<imaging::Profile> MonitorProfile() const override;
    const imaging::CCorrectionParams& DefaultCorrections() const override { return context_.default_corrections; }
    QThreadPool& Workers() const override { return *context_.workers; }
    /// Copying, centring, fitting, filling, the stacking order, ungrouping a template, the background and boundary
    /// dialogs and the text editor, for a region of the layout. The corrections window is not offered.
    bool OffersAction(const Cv10Region& region, RegionAction action) const override;
    void CarryOutAction(Cv10Region& region, RegionAction action) override;

    // What the layout holds now.
    static bool IsSelected(const Cv10Region& region);
    int SelectedRegionCount() const;
    bool ContainsRegion(const Cv10Region& region) const;
    PageHost::Clipboard ClipboardContents() const;
    /// Whether the pages' menus offer the tool: once a window takes its request up.
    bool Offers(PageHost::PageTool tool) const;
    std::vector<const CCropMark*> CropMarksOf(const Cv10Region& region) const;
    /// The book mode is the layout pages'.
    bool HasMode(SceneMode mode) const;

    // The pages, which the scene shows and does not own: the page size, the grid, the frames and the regions' order
    // are the layout pages'. The scene follows each change of their grid with its page items.
    LayoutPages& PageLayout() { return page_layout_; }
    const LayoutPages& PageLayout() const { return page_layout_; }
    /// The item that shows the page; null for an index outside the grid.
    Cv10Page* PageItem(int index) const;
    QPixmap RenderPagePreview(int page_index);
    Cv10Page* PageBelowRegion(const QGraphicsItem* item) const;
    Cv10Page* PageRightOfRegion(const QGraphicsItem* item) const;

    // Marks.
    /// Grows a rectangle by the room that crop marks, the cut margin or the label take.
    void ReserveMarksSpace(QRectF& rect, bool in_mils) const;
    /// Of the label under a region, in inches.
    double AnnotationHeight() const;
    /// A region's rectangle with the room of its marks, its label as drawn and its cut line, in scene units.
    QRectF FootprintOf(const Cv10Region& region) const;

    // Regions.
    const QList<Cv10Region*>& Regions() const { return page_layout_.Regions(); }
    void BringToFront(Cv10Region* region);
    void SendToBack(Cv10Region* region);
    /// Hides the region and takes it out of the list, leaving it in the scene.
    void DetachRegion(Cv10Region* region);
    /// Into the scene, selectable and drawn without an item cache.
    void Adopt(Cv10Region& region);
    /// Hidden and out of the scene.
    void TakeOut(Cv10Region& region);

    Cv10Region* AddRegion(const CImageDescription& description);
    Cv10Region* AddBoundaryRegion(const QRectF& rect_mils, const CBackgroundSettings& background);
    /// A new text region at `at` (scene units, where the text tool clicked) into `region` when it holds none;
    /// otherwise that region takes the new text.
    void AddTextRegion(Cv10Region*& region, const CTextSettings& text, QPointF at);
    /// One separation plane of `reference`, placed where `description` asks.
    Cv10Region* AddSeparationRegion(const Cv10Region& reference, const CImageDescription& description,
                                    const Cv10Region::SeparationPlane& plane);
    /// Gives the planes added since the last call one set of their own, and returns its identity.
    QUuid LinkPendingSeparationRegions();
    /// A region that a saved job's entry rebuilt, placed as that entry says: on top, paged, shown in the palette.
    Cv10Region* AddRebuiltRegion(std::unique_ptr<Cv10Region> region);
    Cv10Region* CloneRegion(const Cv10Region* source, int first_page, bool leave_template_mode);
    Cv10Region* DeleteCurrentRegion(bool with_undo);
    void DeleteAllRegions();
    /// What every add ends with: into the scene and on top, placed, paged, and, with `connect_guides`, the only one
    /// selected and snapping to the guides.
    void PlaceNewRegion(Cv10Region& region, bool connect_guides);

protected:
    /// A drag counts as taken only where a page or region takes it.
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ProgramContext& context_;
    ShellHost& shell_;
    OpeningQueue& opening_;
    LayoutPages& page_layout_;
    std::unique_ptr<CanvasPainting> painting_;
    RegionDecorator decorator_;
    std::unique_ptr<CanvasPointerHost> pointer_host_;
    CanvasRegionInteraction interaction_;
    std::unique_ptr<CanvasPageActions> page_actions_;
    std::unique_ptr<CanvasPageItems> page_items_;
    /// Before the undo layout, which holds and releases them.
    std::unique_ptr<CanvasHeldRefreshes> held_refreshes_;
    std::unique_ptr<CanvasUndoLayout> undo_layout_;
    std::unique_ptr<CanvasSelection> selection_;
    std::unique_ptr<CanvasTools> tools_;
    std::unique_ptr<CanvasRefreshes> refreshes_;
    std::unique_ptr<CanvasPlacement> placement_;
    std::unique_ptr<CanvasClipboard> clipboard_;
    std::unique_ptr<CanvasOpenedPictures> opened_;
    std::unique_ptr<CanvasGuides> guides_;
    std::unique_ptr<RegionCommands> commands_;
    std::unique_ptr<CanvasRegionMenu> region_menu_;
    std::unique_ptr<CanvasPrintAction> printing_;
    std::unique_ptr<CanvasBackgrounds> backgrounds_;

    QPointer<Cv10Region> current_;
    /// Separation planes added since their set was last linked.
    QList<QPointer<Cv10Region>> pending_separations_;
    bool destroying_ = false;
    /// Outlives the templates, whose last regions close their crop window as they go.
    std::unique_ptr<CanvasSmartCrop> smart_crop_;
    /// Last, so that the regions it lets go at the end go first.
    std::unique_ptr<CanvasTemplates> templates_;
};

} // namespace ov::app
