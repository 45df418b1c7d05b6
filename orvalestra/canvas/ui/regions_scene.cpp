/*
 * Holds the canvas together: it builds the helper objects that do most of the work, forwards calls
 * to them, and itself keeps the list of regions, the current region and their place in the scene
 * in step. The list lives in the page layout, which outlives the scene, and runs from the backmost
 * region to the frontmost. A region can be in the list, in the scene, or in both, and Adopt,
 * TakeOut, DetachRegion and Forget each change a different part of that. Teardown in the
 * destructor depends on its order.
 */
#include "canvas/ui/regions_scene.h"

#include "canvas/records/marks_space.h"
#include "canvas/ui/canvas_backgrounds.h"
#include "canvas/ui/canvas_clipboard.h"
#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/canvas_held_refreshes.h"
#include "canvas/ui/canvas_opened_pictures.h"
#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/canvas_placement.h"
#include "canvas/ui/canvas_pointer_host.h"
#include "canvas/ui/canvas_refreshes.h"
#include "canvas/ui/canvas_region_menu.h"
#include "canvas/ui/canvas_selection.h"
#include "canvas/ui/canvas_smart_crop.h"
#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "canvas/ui/print_action.h"
#include "canvas/ui/region_commands.h"
#include "colour/model/icc_entity.h"
#include "colour/model/region_colour_defaults.h"
#include "import/model/opening_queue.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/layout_templates.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/undo/undo_commands.h"
#include "layout/ui/canvas_fonts.h"
#include "shell/model/layout_stores.h"
#include "shell/model/shell_host.h"

#include <QGraphicsSceneDragDropEvent>
#include <QKeyEvent>

#include <algorithm>

namespace ov::app {
// The helpers receive a reference to a scene that is still being built, so their constructors must
// not count on members initialised after them. The undo layout also takes *held_refreshes_, which
// must therefore exist first; members are initialised in the order the class declares them,
// whatever the order written here. The decorator gets a function instead of a list, so it sees the
// regions as they are at each call.
Cv10RegionsScene::Cv10RegionsScene(ProgramContext& context, LayoutPages& pages, ShellHost& shell, OpeningQueue& opening,
                                   QObject* parent)
    : QGraphicsScene(parent), context_(context), shell_(shell), opening_(opening), page_layout_(pages),
      painting_(std::make_unique<CanvasPainting>(*this)),
      decorator_(*this, context.screens.LogicalDpi(), [this] { return Regions(); }),
      pointer_host_(std::make_unique<CanvasPointerHost>(*this)), interaction_(*pointer_host_),
      page_actions_(std::make_unique<CanvasPageActions>(*this)), page_items_(std::make_unique<CanvasPageItems>(*this)),
      held_refreshes_(std::make_unique<CanvasHeldRefreshes>(*this)),
      undo_layout_(std::make_unique<CanvasUndoLayout>(*this, *held_refreshes_)),
      selection_(std::make_unique<CanvasSelection>(*this)), tools_(std::make_unique<CanvasTools>(*this)),
      refreshes_(std::make_unique<CanvasRefreshes>(*this)), placement_(std::make_unique<CanvasPlacement>(*this)),
      clipboard_(std::make_unique<CanvasClipboard>(*this)), opened_(std::make_unique<CanvasOpenedPictures>(*this)),
      guides_(std::make_unique<CanvasGuides>(*this)), commands_(std::make_unique<RegionCommands>(*this)),
      region_menu_(std::make_unique<CanvasRegionMenu>(*this)),
      printing_(std::make_unique<CanvasPrintAction>(*this, opening)),
      backgrounds_(std::make_unique<CanvasBackgrounds>(*this)), smart_crop_(std::make_unique<CanvasSmartCrop>(*this)),
      templates_(std::make_unique<CanvasTemplates>(*this))
{
    // Labels, page numbers and texts name the fonts that layouts name; they draw and print in the faces that
    // measure alike.
    MapCanvasFonts();
    // Without an index, looking up items walks through them, but moving them costs no upkeep.
    // Sticky focus leaves the focused item its focus when the empty background is clicked.
    setItemIndexMethod(NoIndex);
    setStickyFocus(true);
    setSceneRect(0, 0, 400, 200);
    page_items_->PlaceItems();
    connect(&page_layout_, &LayoutPages::GridChanged, this, [this] { page_items_->AfterGridChange(); });
}

// Takes things down from the outside in: dialogs, undo history, shared stores, listed regions,
// detached regions, and last the page items and guides. Regions have to go while the helpers still
// exist, because Forget calls on several of them.
Cv10RegionsScene::~Cv10RegionsScene()
{
    destroying_ = true;
    // The open dialogs would add to a layout that is going.
    backgrounds_.reset();
    // Deleted regions live on in the undo history, which asks this scene what it still holds as it lets them go.
    shell_.ClearUndoHistory();
    // The clipboard and template stores belong to the program context and would otherwise keep
    // their contents after this scene has gone.
    context_.layout_stores->clipboard.Clear();
    context_.layout_stores->templates.Clear();
    while (!Regions().isEmpty()) {
        // DeleteCurrentRegion works on the current region, so an empty or unlisted one is first
        // replaced by the first in the list. The region it returns is deleted here.
        if (!current_ || !Regions().contains(current_.data()))
            current_ = Regions().first();
        if (Cv10Region* region = DeleteCurrentRegion(false))
            delete region;
    }
    // A region taken out of the list but left in the scene, as a separation's reference is until it is deleted,
    // goes while the scene that it tells of its end is still whole.
    QList<Cv10Region*> detached;
    // Collected first and deleted afterwards: deleting a region takes its child items along, which
    // could leave dangling pointers in the list being walked. Regions with a parent item are left
    // out, as they go with that parent.
    for (QGraphicsItem* item : items())
        if (auto* region = dynamic_cast<Cv10Region*>(item); region && !region->parentItem())
            detached << region;
    qDeleteAll(detached);
    // The pages outlive the scene: a change of their grid from now on reaches no page item.
    page_layout_.disconnect(this);
    page_items_->Clear();
    guides_.reset();
}

void Cv10RegionsScene::ShowMessage(RegionMessage kind, const QString& text)
{
    shell_.ShowMessage(kind, text);
}

void Cv10RegionsScene::SetActiveRegion(Cv10Region* region)
{
    // Kept so that the region losing its place is redrawn as well as the one gaining it. With
    // null, the current region is cleared and the shell is not called.
    Cv10Region* before = current_;
    current_ = region;
    if (before && before != region)
        before->update();
    if (region) {
        region->update();
        shell_.ShowRegion(region);
    }
}

void Cv10RegionsScene::PushUndo(std::unique_ptr<QUndoCommand> command)
{
    // The shell takes CUndoCommand only. Ownership is released and wrapped again under that type;
    // a command of another type is not pushed and is destroyed when this returns.
    if (auto* ours = dynamic_cast<CUndoCommand*>(command.get())) {
        command.release();
        shell_.PushUndoCommand(std::unique_ptr<CUndoCommand>(ours));
    }
}

void Cv10RegionsScene::Refresh(Cv10Region& region, RegionChanges changes)
{
    held_refreshes_->Refresh(region, changes);
}

void Cv10RegionsScene::Forget(Cv10Region& region)
{
    // Clears out the places where the scene and its helpers may still point at the region: smart
    // crop, the list, the current region, the pointer interaction, the painting and the decorator.
    // A new helper that remembers regions needs its call here.
    smart_crop_->CloseOf(region);
    page_layout_.Order().removeAll(&region);
    if (current_ == &region)
        current_ = nullptr;
    interaction_.Forget(region);
    painting_->Forget(region);
    decorator_.Forget(region);
}

RegionPainter* Cv10RegionsScene::Painter() const
{
    return painting_->Painter();
}

const QRegion* Cv10RegionsScene::HiddenBelowPictures(const QPainter& painter, double z) const
{
    return painting_->HiddenBelowPictures(painter, z);
}

PictureWorkers* Cv10RegionsScene::PictureWorkers() const
{
    return painting_->PictureWorkers();
}

std::shared_ptr<KeptPictures> Cv10RegionsScene::Kept() const
{
    return painting_->Kept();
}

bool Cv10RegionsScene::HasMode(SceneMode mode) const
{
    return tools_->HasMode(mode);
}

bool Cv10RegionsScene::ContainsRegion(const Cv10Region& region) const
{
    // The cast is needed only to search a list of non-const pointers; the region is compared by
    // address and not changed.
    return Regions().contains(const_cast<Cv10Region*>(&region));
}

void Cv10RegionsScene::Adopt(Cv10Region& region)
{
    region.setFlag(QGraphicsItem::ItemIsSelectable);
    // Zooms redraw every item anyway; a cache per item would only hold a second copy of each picture.
    region.setCacheMode(QGraphicsItem::NoCache);
    // Adding an item that the scene already holds makes Qt print a warning, hence the test. Once
    // added, the region is owned by the scene.
    if (region.scene() != this)
        addItem(&region);
}

// The counterpart of Adopt. After removeItem the caller owns the region; the list of regions is
// not touched here.
void Cv10RegionsScene::TakeOut(Cv10Region& region)
{
    smart_crop_->CloseOf(region);
    region.hide();
    if (region.scene() == this)
        removeItem(&region);
}

// The list of regions.

bool Cv10RegionsScene::IsSelected(const Cv10Region& region)
{
    return CanvasSelection::IsSelected(region);
}

int Cv10RegionsScene::SelectedRegionCount() const
{
    return selection_->Count();
}

void Cv10RegionsScene::BringToFront(Cv10Region* region)
{
    // Nothing happens for null, for a region already at the end of the list, or for one that is
    // not listed.
    if (!region || Regions().isEmpty() || Regions().last() == region || !Regions().contains(region))
        return;
    // Each other region is placed below this one in turn, which keeps their order among
    // themselves. The list is then changed to match: from A, B, C, bringing A forward gives B, C,
    // A.
    for (Cv10Region* other : Regions())
        if (other != region)
            other->stackBefore(region);
    page_layout_.Order().removeAll(region);
    page_layout_.Order().append(region);
}

void Cv10RegionsScene::SendToBack(Cv10Region* region)
{
    if (!region || Regions().isEmpty() || Regions().first() == region || !Regions().contains(region))
        return;
    // One call is enough here: below the first region is below all that follow it. The list must
    // still have its old order at this point, as its first entry is the one to go under.
    region->stackBefore(Regions().first());
    page_layout_.Order().removeAll(region);
    page_layout_.Order().prepend(region);
}

// Hides the region and takes it off the list but leaves it in the scene, unlike TakeOut. The
// destructor looks for such regions separately.
void Cv10RegionsScene::DetachRegion(Cv10Region* region)
{
    if (!region)
        return;
    smart_crop_->CloseOf(*region);
    region->hide();
    page_layout_.Order().removeOne(region);
    if (current_ == region)
        current_ = nullptr;
}

QList<QPointer<Cv10Region>> Cv10RegionsScene::SeparationPlanes(const QUuid& group) const
{
    QList<QPointer<Cv10Region>> planes;
    for (Cv10Region* region : Regions())
        if (region->State().flags.has(RegionFlag::SeparationPlane) &&
            region->State().separation.separationGroup == group)
            planes << region;
    return planes;
}

QList<QPointer<Cv10Region>> Cv10RegionsScene::RegionsWithin(Cv10Region& boundary)
{
    double x, y, w, h;
    boundary.GetExtent(x, y, w, h);
    // x, y, w and h are used again for each region below, so the boundary's extent is copied out
    // first.
    const QRectF outline(x, y, w, h);
    QList<QPointer<Cv10Region>> within;
    int lowest = -1;
    for (int i = 0; i < Regions().size(); ++i) {
        Cv10Region* region = Regions()[i];
        if (region == &boundary || region->State().flags.has(RegionFlag::InTemplateFrame))
            continue;
        region->GetExtent(x, y, w, h);
        region->AddBackgroundExtents(x, y, w, h);
        // The region has to lie wholly inside, together with its background, whose extents were
        // added to the same four numbers. Touching the outline counts as inside; a partial overlap
        // does not.
        if (!outline.contains(QRectF(x, y, w, h)))
            continue;
        within << region;
        if (lowest < 0)
            lowest = i;
    }
    // A boundary prints below what it encloses: it moves only when it stands above one of them.
    const int at = Regions().indexOf(&boundary);
    if (lowest >= 0 && at > lowest) {
        // Removing the boundary from above leaves the lower index valid. With the boundary at 5
        // and the lowest enclosed region at 2, the boundary goes to 2 and that region moves up to
        // 3.
        page_layout_.Order().removeAt(at);
        page_layout_.Order().insert(lowest, &boundary);
    }
    return within;
}

std::vector<const CCropMark*> Cv10RegionsScene::CropMarksOf(const Cv10Region& region) const
{
    return decorator_.CropMarksOf(region);
}

PageHost::Clipboard Cv10RegionsScene::ClipboardContents() const
{
    if (context_.layout_stores->clipboard.Empty())
        return PageHost::Clipboard::Empty;
    return context_.layout_stores->clipboard.HasTemplate() ? PageHost::Clipboard::Template
                                                           : PageHost::Clipboard::Regions;
}

bool Cv10RegionsScene::Offers(PageHost::PageTool tool) const
{
    return page_actions_->Offers(tool);
}

// The pages, shown by the page items.

Cv10Page* Cv10RegionsScene::PageItem(int index) const
{
    return page_items_->Item(index);
}

QPixmap Cv10RegionsScene::RenderPagePreview(int page_index)
{
    return page_items_->RenderPagePreview(page_index);
}

Cv10Page* Cv10RegionsScene::PageBelowRegion(const QGraphicsItem* item) const
{
    return page_items_->PageBelowRegion(item);
}

Cv10Page* Cv10RegionsScene::PageRightOfRegion(const QGraphicsItem* item) const
{
    return page_items_->PageRightOfRegion(item);
}

// Marks.

double Cv10RegionsScene::AnnotationHeight() const
{
    const SAppPreferences& prefs = Preferences();
    if (!prefs.PrintAnnotation)
        return 0;
    // The height comes out in inches: with name and date both printed, the 12 point size and 96
    // DPI, it is 2 * 12 / 96 = 0.25. With both switched off it is zero.
    const int lines = (prefs.PrintAnnotationName ? 1 : 0) + (prefs.PrintAnnotationDate ? 1 : 0);
    const int points = prefs.AnnotationFont == 0 ? 18 : prefs.AnnotationFont == 2 ? 8 : 12;
    const int dpi = std::max(1, context_.screens.LogicalDpi());
    return lines * points / static_cast<double>(dpi);
}

void Cv10RegionsScene::ReserveMarksSpace(QRectF& rect, bool in_mils) const
{
    const SAppPreferences& prefs = Preferences();
    // The rectangle is grown in place. The marks are measured in inches, so the factor 1000 serves
    // callers whose rectangle is in mils.
    rect = MarksSpaceFor(prefs, AnnotationHeight(), prefs.SpaceBetweenCutAndImage).Grow(rect, in_mils ? 1000 : 1);
}

QRectF Cv10RegionsScene::FootprintOf(const Cv10Region& region) const
{
    // The label as drawn, whose name may wrap to several lines under a narrow picture, and the cut line where it
    // reaches: the room that the region's own decorations take, not the room reserved for a new one.
    return decorator_.FootprintRect(region);
}

void Cv10RegionsScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    event->ignore();
    QGraphicsScene::dragEnterEvent(event);
}

void Cv10RegionsScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // Ignored before the base class runs, not after, so that an item's acceptance during the base
    // call still stands. The move and drop handlers below keep the same order.
    event->ignore();
    QGraphicsScene::dragMoveEvent(event);
}

void Cv10RegionsScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    event->ignore();
    QGraphicsScene::dropEvent(event);
}

void Cv10RegionsScene::keyPressEvent(QKeyEvent* event)
{
    QGraphicsScene::keyPressEvent(event);
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        DeleteCurrentRegion(true);
}

RegionColourDefaults Cv10RegionsScene::ColourDefaults() const
{
    return ColourDefaultsOf(context_.profiles);
}

bool Cv10RegionsScene::AskUseEmbeddedProfile(const QString& name)
{
    return shell_.AskQuestion(tr("Embedded profile prompt"),
                              tr("Image contains embedded profile\n%1.\nDo you want to use it?").arg(name));
}

void Cv10RegionsScene::ReadBorder(Cv10Region& region, const QString& path)
{
    Opening().QueueBorder({.path = path,
                           .region = &region,
                           .doNotPropagate = false,
                           .previewBitmapSize = Preferences().PreviewBitmapSize});
}

std::shared_ptr<jobcolour::ChainCache> Cv10RegionsScene::ColourChains() const
{
    // Without a profile catalogue there is no cache, and callers must be ready for null, as they
    // must for an empty MonitorProfile.
    return context_.profiles ? context_.profiles->ColourChains() : nullptr;
}

std::optional<imaging::Profile> Cv10RegionsScene::MonitorProfile() const
{
    return context_.profiles ? context_.profiles->MonitorProfile() : std::nullopt;
}

} // namespace ov::app
