// The one scene of the layout. It shows the layout pages, which hold the page size, the grid and the regions in
// stacking order, with an item for each page; the clipboard and the templates it is handed in the program's context.
// It is the host of every region and the layout that undo puts states back into; what it needs from the main window
// it asks through the shell host. Its print action, guides, region commands and region menu are objects beside it.
#pragma once

#include "canvas/model/guide_rules.h"
#include "canvas/model/layout_pages.h"
#include "canvas/model/page_rules.h"
#include "canvas/model/placement_snapshot.h"
#include "canvas/model/print_pages.h"
#include "import/model/opening_operations.h"
#include "layout/model/interaction/region_menu.h"
#include "layout/model/page/page_rects.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/undo/undo_commands.h"
#include "layout/ui/guide_item.h"
#include "layout/ui/page_item.h"
#include "layout/ui/page_number_label.h"
#include "layout/ui/region_decorator.h"
#include "layout/ui/region_interaction.h"
#include "layout/ui/region_painting.h"
#include "printing/model/media_choice.h"
#include "shell/records/program_context.h"

#include <QGraphicsScene>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ov::app {

class OpeningQueue;
class ShellHost;
class CLinkedTemplateData;
class CTemplateData;
class CThumbnailsCache;
class CanvasGuides;
class CanvasRegionMenu;
class RegionCommands;
class CanvasPrintAction;

/// Bits of the scene's mode word.
enum class SceneMode : std::uint32_t {
    TextPlacement = 0x1,
    ColourSampler = 0x2,
    /// Pages are added in pairs and a region's pages form spreads.
    Book = 0x10000,
};

class Cv10RegionsScene : public QGraphicsScene,
                         public RegionHost,
                         public UndoLayout,
                         public PageHost,
                         public RegionPaintScene,
                         public RegionCanvas,
                         public PaintedOver {
    Q_OBJECT

public:
    Cv10RegionsScene(ProgramContext& context, ShellHost& shell, OpeningQueue& opening, QObject* parent = nullptr);
    /// Takes every region out of the layout and deletes it; the shell's undo history goes first, since what it
    /// holds refers to the scene.
    ~Cv10RegionsScene() override;

    ProgramContext& Context() const { return context_; }
    ShellHost& Shell() const { return shell_; }
    OpeningQueue& Opening() const { return opening_; }
    /// The canvas's painter draws regions unless another is installed; none draws nothing.
    void SetRegionPainter(RegionPainter* painter) { painter_ = painter; }
    RegionPainter& CanvasPainter() { return canvas_painter_; }
    /// A view's frame over `exposed` (scene units) begins on `painter`, which maps the scene to its device, and ends.
    void BeginFrame(const QPainter& painter, const QRectF& exposed);
    void EndFrame() { canvas_painter_.EndFrame(); }
    const QRegion* HiddenBelowPictures(const QPainter& painter, double z) const override
    {
        return painter_ == &canvas_painter_ ? canvas_painter_.HiddenBelowPictures(painter, z) : nullptr;
    }
    /// Crop marks and labels are drawn at a new scale by the threads that make the pictures' copies, which leave a
    /// core to the user-interface thread.
    QThreadPool* PictureWorkers() const override { return &canvas_painter_.Levels().Workers(); }
    std::shared_ptr<KeptPictures> Kept() const override { return canvas_painter_.Kept(); }
    RegionDecorator& Decorator() { return decorator_; }

    // RegionHost, and what pages ask
    const SAppPreferences& Preferences() const override;
    const CPrintSetup& PrintSetup() const override;
    PrinterState* Printer() const override;
    std::vector<PageFrame> PageFrames() const override { return page_layout_.Frames(); }
    const PageFrame* PageRightOf(const PageFrame& page) const override { return page_layout_.PageRightOf(page); }
    const PageFrame* PageBelow(const PageFrame& page) const override { return page_layout_.PageBelow(page); }
    QPointF PageOrigin(int page_index) const override { return page_layout_.PageOrigin(page_index); }
    bool BookMode() const override { return page_layout_.BookMode(); }
    double BindingGap() const override { return page_layout_.BindingGap(); }
    PageMargins Margins() const override { return page_layout_.Margins(); }
    void ShowMessage(RegionMessage kind, const QString& text) override;
    Cv10Region* ActiveRegion() const override { return current_; }
    void SetActiveRegion(Cv10Region* region) override;
    void PushUndo(std::unique_ptr<QUndoCommand> command) override;
    void Refresh(Cv10Region& region, RegionChanges changes) override;
    void Forget(Cv10Region& region) override;
    RegionPainter* Painter() const override { return painter_; }
    RegionInteraction* Interaction() const override { return const_cast<CanvasRegionInteraction*>(&interaction_); }
    /// The boundary goes before the regions it encloses in the list when it stood above one of them.
    QList<QPointer<Cv10Region>> RegionsWithin(Cv10Region& boundary) override;
    QList<QPointer<Cv10Region>> SeparationPlanes(const QUuid& group) const override;
    /// From the profile catalogue, none while it has none.
    RegionColourDefaults ColourDefaults() const override;
    bool AskUseEmbeddedProfile(const QString& name) override;
    std::shared_ptr<jobcolour::ChainCache> ColourChains() const override;
    std::optional<imaging::Profile> MonitorProfile() const override;
    const imaging::CCorrectionParams& DefaultCorrections() const override { return context_.default_corrections; }
    QThreadPool& Workers() const override { return *context_.workers; }
    /// Copying, centring, fitting, filling, the stacking order and ungrouping a template, for a region of the layout.
    /// The dialogs, the text editor and the corrections window that the other actions open are not offered.
    bool OffersAction(const Cv10Region& region, RegionAction action) const override;
    void CarryOutAction(Cv10Region& region, RegionAction action) override;

    // PageHost
    int ToolFlags() const override { return static_cast<int>(mode_ & 0x3); }
    PageRectContext RectContext() const override { return page_layout_.RectContext(); }
    QPointF PlacementOrigin() const override { return page_layout_.PlacementOrigin(); }
    Clipboard ClipboardContents() const override;
    void Paste(int page_index) override;
    void Shuffle(Cv10Page& page) override;
    void AddText(QPointF scene_point) override { emit TextRequested(scene_point); }
    void AddBoundary(QPointF scene_point) override { emit BoundaryRequested(scene_point); }
    /// Offered once a window takes the request up.
    bool Offers(PageTool tool) const override;
    void SetClickPoint(QPointF point) override { click_point_ = point; }
    bool OpenDropped(const QMimeData& data, int page_index) override;
    PageHatches* Hatches() override { return &hatches_; }

    // RegionPaintScene
    /// The region that last took a plain press.
    Cv10Region* LastPressedRegion() const override;
    int SelectedRegionCount() const override;
    std::vector<const CCropMark*> CropMarksOf(const Cv10Region& region) const override;
    /// From the border thumbnails, once the main window has them.
    QImage BorderThumbnail(const QString& key) const override;
    void SetBorderThumbnails(CThumbnailsCache* borders) { border_thumbnails_ = borders; }

    // RegionCanvas: what the regions' pointer and key handling asks
    UndoLayout& Layout() override { return *this; }
    void PushUndoCommand(std::unique_ptr<CUndoCommand> command) override { PushCommand(std::move(command)); }
    void DeselectAllExcept(Cv10Region& region) override { DeselectAllExcept(&region); }
    void MakeAnotherSelectedCurrent(Cv10Region& region) override { MakeAnotherSelectedCurrent(&region); }
    Cv10Region* EnclosingBoundary(const Cv10Region& region) const override { return region.EnclosingBoundary(); }
    void RepaintScene() override { update(); }
    void ShowSmartGuides(Cv10Region& region) override;
    void RemoveSmartGuides() override;
    void UpdateRegionPages(Cv10Region& region) override { page_layout_.UpdateRegionPages(region); }
    void RefreshBoundaries() override;
    void ShowRegion(Cv10Region& region) override;
    void UpdateActions() override;
    void PlaceDecorations(Cv10Region& region) override { decorator_.PlaceDecorations(region); }
    void UpdateCropMarks(Cv10Region& region) override { decorator_.UpdateCropMarks(region); }
    void PickColour(Cv10Region& region, QPointF item_point) override { emit ColourPicked(&region, item_point); }
    void EndColourPick() override { LeaveColorSamplerMode(); }
    /// The text editor is the text tool's; until one is open a text region is edited by none.
    bool EditTextInOpenEditor(Cv10Region& region) override;
    bool OffersSmartCrop() const override;
    void OpenSmartCrop(Cv10Region& region) override { emit SmartCropRequested(&region); }
    /// Runs the region's menu; the chosen action is carried out once the menu and the event that opened it are done.
    void RunRegionMenu(Cv10Region& region, const QPoint& screen_pos) override;
    /// The regions' context menu.
    CanvasRegionMenu& RegionMenus() { return *region_menu_; }
    const CanvasRegionMenu& RegionMenus() const { return *region_menu_; }
    void QueueBorder(Cv10Region& region, const QString& path) override;
    CanvasRegionInteraction& RegionPointer() { return interaction_; }

    // UndoLayout
    int PageAt(QPointF point_in) const override;
    void RemoveRegion(Cv10Region& region) override;
    void InsertRegion(Cv10Region& region, int index) override;
    bool ContainsRegion(const Cv10Region& region) const override;
    int IndexOf(const Cv10Region& region) const override;
    void RefreshRegion(Cv10Region& region) override;

    // State the items share.
    Cv10Region* CurrentRegion() const { return current_; }
    bool RegionMenuShown() const { return interaction_.RegionMenuShown(); }
    void SetRegionMenuShown(bool shown) { interaction_.SetRegionMenuShown(shown); }
    /// Where the last press on the canvas was, in scene units.
    QPointF ClickPoint() const { return click_point_; }
    /// The layout's origin on the rulers, in scene units.
    QPointF Origin() const { return origin_; }
    void SetOrigin(QPointF origin) { origin_ = origin; }
    /// The book mode is the layout pages'.
    bool HasMode(SceneMode mode) const;
    void SetMode(SceneMode mode, bool on);

    // The pages, which the scene shows: the page size, the grid, the frames and the regions' order are the layout
    // pages'. The scene follows each change of their grid with its page items.
    LayoutPages& PageLayout() { return page_layout_; }
    const LayoutPages& PageLayout() const { return page_layout_; }
    /// The item that shows the page; null for an index outside the grid.
    Cv10Page* PageItem(int index) const;
    void AddPageAndRefresh();
    void GrowPagesToFitRegions();
    void RefreshRegionPages();
    /// Deletes every region as one undo step and every page but the first.
    void DeleteAllPages();
    QRectF RegionsBoundingRect() const;
    /// A free place in inches for a picture of that size on the pages from `first_page` on, adding pages where
    /// none has room.
    QPointF FindFreePlace(QSizeF size_in, int first_page);
    /// A region's rectangle with the room of its marks and label, in scene units.
    QRectF FootprintOf(const Cv10Region& region) const;
    /// What the placement of new pictures reads of the layout; the opening thread takes it through a blocking
    /// queued call.
    Q_INVOKABLE ov::app::PlacementSnapshot Snapshot() const;
    /// The page's margins rectangle drawn into at most 128 x 128 pixels.
    QPixmap RenderPagePreview(int page_index);
    /// The first page that nearly equals the item's rectangle moved down (right) by its own height (width).
    Cv10Page* PageBelowRegion(const QGraphicsItem* item) const;
    Cv10Page* PageRightOfRegion(const QGraphicsItem* item) const;
    /// Over the selected regions with their backgrounds; a size of (-1, -1) without any.
    void SelectionExtent(QSizeF& size, QPointF& origin) const;

    // Regions.
    const QList<Cv10Region*>& Regions() const { return page_layout_.Regions(); }
    Cv10Region* FirstRegion() const { return Regions().isEmpty() ? nullptr : Regions().first(); }
    Cv10Region* LastRegion() const { return Regions().isEmpty() ? nullptr : Regions().last(); }
    /// Selected by a press or as the only new region.
    static bool IsSelected(const Cv10Region& region);
    static void SetSelected(Cv10Region& region, bool selected);
    void DeselectAllExcept(Cv10Region* region);
    void MakeAnotherSelectedCurrent(Cv10Region* leaving);
    void BringToFront(Cv10Region* region);
    void SendToBack(Cv10Region* region);
    /// Hides the region and takes it out of the list, leaving it in the scene.
    void DetachRegion(Cv10Region* region);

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
    /// Takes out, without undo, the template backgrounds whose frames are all empty.
    void RemoveEmptyTemplates();
    /// A private copy of the last template background, which comes back when every region is deleted in template
    /// mode.
    void SetTemplateBackgroundCopy(const Cv10Region& background);
    /// Deploys the linked template's backgrounds again, with empty frames, from the first page on; the first copy
    /// is shown.
    void RebuildLinkedTemplateBackgrounds();

    // Commands on regions.
    /// The tool bar's commands on the current region and the menu's Centre, Fit and Fill, each one undo step.
    RegionCommands& Commands() { return *commands_; }
    /// The template that the region is or sits in becomes regions of its own: its pictures stay where they are, with
    /// their frames' backgrounds, and its background goes.
    void UngroupTemplate(Cv10Region& region);

    // Modes and refreshes that reach every region or page.
    void EnterTextMode();
    void LeaveTextMode();
    void EnterColorSamplerMode();
    void LeaveColorSamplerMode();
    void NotifyRegionsOfUnits();
    /// A border for `region` while it is in the layout.
    void ForwardToRegion(Cv10Region* region, const CImageDescription& border);
    /// The picture opened for a region's background: the region that the request names takes it while it is in the
    /// layout. Requests of the templates window are not the layout's.
    void ReplaceRegionImage(const ThreadData_AddBackground& request, const CImageDescription& picture);
    /// Deletes the object on its own thread once control returns to its event loop; safe to call from any thread.
    /// The opening thread hands over a separated picture's reference region so, once it is out of the layout.
    void DeleteLater(QObject* object);

    // The layout's clipboard.
    void CopyRegion(Cv10Region* region);
    void PasteAtCurrent();

    // Marks.
    /// Grows a rectangle by the room that crop marks, the cut margin or the label take.
    void ReserveMarksSpace(QRectF& rect, bool in_mils) const;
    /// Of the label under a region, in inches.
    double AnnotationHeight() const;

    // Printing.
    /// The print action and the hot folder's jobs of this layout, with their dialogs.
    CanvasPrintAction& Printing() { return *printing_; }
    const CanvasPrintAction& Printing() const { return *printing_; }

    // Guides.
    /// The guides pulled from the rulers and those that live while a region is pressed, and their snaps.
    CanvasGuides& Guides() { return *guides_; }
    const CanvasGuides& Guides() const { return *guides_; }

signals:
    /// A page's Shuffle: the room to fill (the page's margins rectangle and one gutter) and the footprint of every
    /// region not held in a template frame, each with half a gutter around it.
    void ShuffleRequested(int page_index, QSizeF room, QList<QRectF> footprints);
    /// The text tool or a page's menu asks for a new text or boundary at a scene point.
    void TextRequested(QPointF scene_point);
    void BoundaryRequested(QPointF scene_point);
    /// Colour picking took the colour under a point of the region (item coordinates).
    void ColourPicked(ov::app::Cv10Region* region, QPointF item_point);
    void SmartCropRequested(ov::app::Cv10Region* region);
    /// A border image was dropped on the region; the opening thread reads it and assigns it.
    void BorderDropped(ov::app::Cv10Region* region, QString path);

public slots:
    void SlotToPasteRegion(QPointF point_in);
    /// Lines the selected regions up with the current one.
    void SlotAlignmentSelected(uint alignment);
    void RespondToCropMarks();
    void RespondToAnnotations();
    /// Every region takes the printer's profiles and makes its preview anew.
    void RespondToPrinterProfileChange(const ov::app::Cv10Region::PrinterColour& colour);
    /// The cutter was engaged or released: cut lines, and the room they take, change on every region.
    void RespondToKerfane();

protected:
    /// A drag counts as taken only where a page or region takes it.
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Page items, scene rectangle, every region's pages and the statistics after the grid changed.
    void AfterGridChange();
    void UpdateSceneRect();
    void UpdatePageStatistics();
    void PlacePageItems();
    /// What every add ends with: into the scene and on top, placed, paged, the only one selected.
    void PlaceNewRegion(Cv10Region& region, bool connect_guides);
    /// Into the scene, selectable and drawn without an item cache.
    void Adopt(Cv10Region& region);
    void TakeOut(Cv10Region& region);
    void PushCommand(std::unique_ptr<CUndoCommand> command);

    ProgramContext& context_;
    ShellHost& shell_;
    OpeningQueue& opening_;
    CanvasRegionPainter canvas_painter_{*this};
    PageHatches hatches_;
    RegionPainter* painter_ = &canvas_painter_;
    RegionDecorator decorator_;
    CanvasRegionInteraction interaction_{*this};

    LayoutPages page_layout_;
    std::vector<Cv10Page*> page_items_;
    std::vector<CPageNumberLabel*> page_labels_;
    std::uint32_t mode_ = 0;

    QPointer<Cv10Region> current_;
    QPointF click_point_;
    QPointF origin_;
    CThumbnailsCache* border_thumbnails_ = nullptr;
    /// Separation planes added since their set was last linked.
    QList<QPointer<Cv10Region>> pending_separations_;
    bool destroying_ = false;
    std::unique_ptr<CanvasGuides> guides_;
    std::unique_ptr<RegionCommands> commands_;
    std::unique_ptr<CanvasRegionMenu> region_menu_;
    std::unique_ptr<CanvasPrintAction> printing_;
    /// Regions that left the layout during a call that may still be inside them; they go once it returned.
    std::vector<std::unique_ptr<Cv10Region>> leaving_;
};

} // namespace ov::app
