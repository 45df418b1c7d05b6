#include "canvas/ui/regions_scene.h"

#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/canvas_region_menu.h"
#include "canvas/ui/print_action.h"
#include "canvas/ui/region_commands.h"
#include "colour/model/icc_entity.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/layout_templates.h"

#include "canvas/model/drop_opening.h"
#include "canvas/records/marks_space.h"
#include "canvas/ui/crop_mark.h"
#include "import/model/browser/thumbnails_cache.h"
#include "layout/model/templates/template_data.h"
#include "layout/ui/canvas_cursors.h"
#include "layout/ui/canvas_fonts.h"
#include "printing/model/printer_state.h"
#include "shell/model/shell_host.h"

#include <QGraphicsSceneDragDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace ov::app {
Cv10RegionsScene::Cv10RegionsScene(ProgramContext& context, ShellHost& shell, OpeningQueue& opening, QObject* parent)
    : QGraphicsScene(parent), context_(context), shell_(shell), opening_(opening),
      decorator_(*this, context.screens.LogicalDpi()), page_layout_(context),
      guides_(std::make_unique<CanvasGuides>(*this)), commands_(std::make_unique<RegionCommands>(*this)),
      region_menu_(std::make_unique<CanvasRegionMenu>(*this)),
      printing_(std::make_unique<CanvasPrintAction>(*this, opening))
{
    // Labels, page numbers and texts name the fonts that layouts name; they draw and print in the faces that
    // measure alike.
    MapCanvasFonts();
    setItemIndexMethod(NoIndex);
    setStickyFocus(true);
    setSceneRect(0, 0, 400, 200);
    PlacePageItems();
    connect(&page_layout_, &LayoutPages::GridChanged, this, &Cv10RegionsScene::AfterGridChange);
}

Cv10RegionsScene::~Cv10RegionsScene()
{
    destroying_ = true;
    // Deleted regions live on in the undo history, which asks this scene what it still holds as it lets them go.
    shell_.ClearUndoHistory();
    context_.clipboard->Clear();
    context_.templates->Clear();
    while (!Regions().isEmpty()) {
        if (!current_ || !Regions().contains(current_.data()))
            current_ = Regions().first();
        if (Cv10Region* region = DeleteCurrentRegion(false))
            delete region;
    }
    // A region taken out of the list but left in the scene, as a separation's reference is until it is deleted,
    // goes while the scene that it tells of its end is still whole.
    QList<Cv10Region*> detached;
    for (QGraphicsItem* item : items())
        if (auto* region = dynamic_cast<Cv10Region*>(item); region && !region->parentItem())
            detached << region;
    qDeleteAll(detached);
    // Pages go from the last to the first.
    while (!page_items_.empty()) {
        delete page_labels_.back();
        page_labels_.pop_back();
        delete page_items_.back();
        page_items_.pop_back();
    }
    guides_.reset();
}

const SAppPreferences& Cv10RegionsScene::Preferences() const
{
    return context_.settings.Preferences;
}

const CPrintSetup& Cv10RegionsScene::PrintSetup() const
{
    return context_.settings.PrintSetup;
}

PrinterState* Cv10RegionsScene::Printer() const
{
    return context_.printer_state;
}

void Cv10RegionsScene::ShowMessage(RegionMessage kind, const QString& text)
{
    shell_.ShowMessage(kind, text);
}

void Cv10RegionsScene::SetActiveRegion(Cv10Region* region)
{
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
    if (auto* ours = dynamic_cast<CUndoCommand*>(command.get())) {
        command.release();
        PushCommand(std::unique_ptr<CUndoCommand>(ours));
    }
}

void Cv10RegionsScene::PushCommand(std::unique_ptr<CUndoCommand> command)
{
    shell_.PushUndoCommand(std::move(command));
}

void Cv10RegionsScene::Refresh(Cv10Region& region, RegionChanges changes)
{
    if (changes.testFlag(RegionChange::Pages) && Regions().contains(&region))
        UpdateRegionPages(region);
    if (changes.testFlag(RegionChange::StatusText))
        region.UpdateStatusText();
    if (changes.testFlag(RegionChange::Decorations) && Regions().contains(&region)) {
        // A change of size or look builds the marks and label anew; a move only carries them along, and so does
        // each step of a drag that moves, whose press built them.
        const RegionPointerState& pointer = region.Pointer();
        const bool moving = pointer.dragActive && !pointer.resizeDrag && !pointer.tileDrag;
        if (changes.testFlag(RegionChange::SettingsPanel) && !moving) {
            decorator_.UpdateCropMarks(region);
            decorator_.UpdateAnnotation(region);
        }
        decorator_.PlaceDecorations(region);
    }
    if (changes.testFlag(RegionChange::PropertiesPalette) && &region == current_)
        shell_.ShowRegion(&region);
    if (changes.testFlag(RegionChange::SettingsPanel) && &region == FirstRegion())
        shell_.SetJobName(region.State().source.displayName);
    if (changes.testFlag(RegionChange::Repaint))
        region.update();
}

void Cv10RegionsScene::BeginFrame(const QPainter& painter, const QRectF& exposed)
{
    if (painter_ == &canvas_painter_)
        canvas_painter_.BeginFrame(*this, painter.device(), painter.worldTransform(), exposed);
}

void Cv10RegionsScene::Forget(Cv10Region& region)
{
    page_layout_.Order().removeAll(&region);
    if (current_ == &region)
        current_ = nullptr;
    interaction_.Forget(region);
    canvas_painter_.Forget(region);
    decorator_.Forget(region);
}

void Cv10RegionsScene::ShowSmartGuides(Cv10Region& region)
{
    guides_->ShowSmartGuides(region);
}

void Cv10RegionsScene::RemoveSmartGuides()
{
    guides_->RemoveSmartGuides();
}

bool Cv10RegionsScene::HasMode(SceneMode mode) const
{
    if (mode == SceneMode::Book)
        return page_layout_.BookMode();
    return (mode_ & static_cast<std::uint32_t>(mode)) != 0;
}

void Cv10RegionsScene::SetMode(SceneMode mode, bool on)
{
    if (mode == SceneMode::Book) {
        page_layout_.SetBookMode(on);
        return;
    }
    const auto bit = static_cast<std::uint32_t>(mode);
    mode_ = on ? mode_ | bit : mode_ & ~bit;
}

// Undo's view of the layout.

int Cv10RegionsScene::PageAt(QPointF point_in) const
{
    return page_layout_.MapToPage(point_in);
}

bool Cv10RegionsScene::ContainsRegion(const Cv10Region& region) const
{
    return Regions().contains(const_cast<Cv10Region*>(&region));
}

int Cv10RegionsScene::IndexOf(const Cv10Region& region) const
{
    return Regions().indexOf(const_cast<Cv10Region*>(&region));
}

void Cv10RegionsScene::RefreshRegion(Cv10Region& region)
{
    if (Regions().contains(&region))
        UpdateRegionPages(region);
    if (&region == FirstRegion())
        shell_.SetJobName(region.State().source.displayName);
    shell_.ShowRegion(&region);
}

void Cv10RegionsScene::RemoveRegion(Cv10Region& region)
{
    page_layout_.Order().removeAll(&region);
    decorator_.RemoveCropMarks(region);
    decorator_.RemoveAnnotation(region);
    decorator_.RemoveContourCanvas(region);
    TakeOut(region);
    if (current_ == &region)
        current_ = nullptr;
}

void Cv10RegionsScene::InsertRegion(Cv10Region& region, int index)
{
    if (Regions().contains(&region))
        return;
    const int at = std::clamp(index, 0, static_cast<int>(Regions().size()));
    Adopt(region);
    region.show();
    page_layout_.Order().insert(at, &region);
    // The item is painted where it stands in the list: above the one below it, below the one above it.
    if (at + 1 < Regions().size())
        region.stackBefore(Regions()[at + 1]);
    else if (at > 0)
        Regions()[at - 1]->stackBefore(&region);
    // Pages may have changed while the region was out of the layout.
    UpdateRegionPages(region);
    decorator_.UpdateCropMarks(region);
    decorator_.UpdateAnnotation(region);
    decorator_.PlaceDecorations(region);
    SetActiveRegion(&region);
    region.update();
    invalidate();
    if (Cv10Region* bottom = FirstRegion())
        shell_.SetJobName(bottom->State().source.displayName);
}

void Cv10RegionsScene::Adopt(Cv10Region& region)
{
    region.setFlag(QGraphicsItem::ItemIsSelectable);
    // Zooms redraw every item anyway; a cache per item would only hold a second copy of each picture.
    region.setCacheMode(QGraphicsItem::NoCache);
    if (region.scene() != this)
        addItem(&region);
}

void Cv10RegionsScene::TakeOut(Cv10Region& region)
{
    region.hide();
    if (region.scene() == this)
        removeItem(&region);
}

// The list of regions.

bool Cv10RegionsScene::IsSelected(const Cv10Region& region)
{
    return region.isSelected() || region.Pointer().selected;
}

void Cv10RegionsScene::SetSelected(Cv10Region& region, bool selected)
{
    region.setSelected(selected);
    region.MutablePointer().selected = selected;
    region.update();
}

int Cv10RegionsScene::SelectedRegionCount() const
{
    return static_cast<int>(std::count_if(Regions().begin(), Regions().end(),
                                          [](const Cv10Region* region) { return IsSelected(*region); }));
}

void Cv10RegionsScene::DeselectAllExcept(Cv10Region* region)
{
    for (Cv10Region* other : Regions())
        if (other != region)
            SetSelected(*other, false);
}

void Cv10RegionsScene::MakeAnotherSelectedCurrent(Cv10Region* leaving)
{
    for (Cv10Region* other : Regions()) {
        if (other == leaving || !IsSelected(*other))
            continue;
        if (leaving == current_)
            SetActiveRegion(other);
        return;
    }
}

void Cv10RegionsScene::BringToFront(Cv10Region* region)
{
    if (!region || Regions().isEmpty() || Regions().last() == region || !Regions().contains(region))
        return;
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
    region->stackBefore(Regions().first());
    page_layout_.Order().removeAll(region);
    page_layout_.Order().prepend(region);
}

void Cv10RegionsScene::DetachRegion(Cv10Region* region)
{
    if (!region)
        return;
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
    const QRectF outline(x, y, w, h);
    QList<QPointer<Cv10Region>> within;
    int lowest = -1;
    for (int i = 0; i < Regions().size(); ++i) {
        Cv10Region* region = Regions()[i];
        if (region == &boundary || region->State().flags.has(RegionFlag::InTemplateFrame))
            continue;
        region->GetExtent(x, y, w, h);
        region->AddBackgroundExtents(x, y, w, h);
        if (!outline.contains(QRectF(x, y, w, h)))
            continue;
        within << region;
        if (lowest < 0)
            lowest = i;
    }
    // A boundary prints below what it encloses: it moves only when it stands above one of them.
    const int at = Regions().indexOf(&boundary);
    if (lowest >= 0 && at > lowest) {
        page_layout_.Order().removeAt(at);
        page_layout_.Order().insert(lowest, &boundary);
    }
    return within;
}

void Cv10RegionsScene::RefreshBoundaries()
{
    const QList<Cv10Region*> regions = Regions();
    for (Cv10Region* region : regions)
        region->SetEnclosingBoundary(nullptr);
    for (Cv10Region* region : regions)
        if (region->State().flags.has(RegionFlag::Boundary) && Regions().contains(region))
            region->RefreshEnclosedRegions();
}

std::vector<const CCropMark*> Cv10RegionsScene::CropMarksOf(const Cv10Region& region) const
{
    return decorator_.CropMarksOf(region);
}

void Cv10RegionsScene::RespondToCropMarks()
{
    for (Cv10Region* region : Regions()) {
        decorator_.UpdateCropMarks(*region);
        decorator_.PlaceDecorations(*region);
    }
}

void Cv10RegionsScene::RespondToAnnotations()
{
    for (Cv10Region* region : Regions()) {
        decorator_.UpdateAnnotation(*region);
        decorator_.PlaceDecorations(*region);
    }
}

void Cv10RegionsScene::RespondToPrinterProfileChange(const Cv10Region::PrinterColour& colour)
{
    for (Cv10Region* region : Regions())
        region->RefreshProfilesAndPrepare(colour);
}

void Cv10RegionsScene::RespondToKerfane()
{
    for (Cv10Region* region : Regions()) {
        decorator_.UpdateCropMarks(*region);
        decorator_.PlaceDecorations(*region);
        region->update();
    }
}

void Cv10RegionsScene::EnterTextMode()
{
    SetMode(SceneMode::TextPlacement, true);
    for (Cv10Page* page : page_items_)
        page->SetTextCursor();
}

void Cv10RegionsScene::LeaveTextMode()
{
    SetMode(SceneMode::TextPlacement, false);
    for (Cv10Page* page : page_items_)
        page->SetCursorShape();
}

void Cv10RegionsScene::EnterColorSamplerMode()
{
    SetMode(SceneMode::ColourSampler, true);
    for (Cv10Region* region : Regions()) {
        region->SetColourPickMode(true);
        region->setCursor(ColourSamplerCursor());
    }
}

void Cv10RegionsScene::LeaveColorSamplerMode()
{
    SetMode(SceneMode::ColourSampler, false);
    for (Cv10Region* region : Regions()) {
        region->SetColourPickMode(false);
        region->setCursor(Qt::ArrowCursor);
        // The next hover sets the cursor of the handle under the pointer again.
        region->MutablePointer().savedCursor = Qt::ArrowCursor;
    }
}

void Cv10RegionsScene::NotifyRegionsOfUnits()
{
    for (Cv10Region* region : Regions())
        region->UpdateStatusText();
}

void Cv10RegionsScene::ForwardToRegion(Cv10Region* region, const CImageDescription& border)
{
    if (region && Regions().contains(region))
        region->AssignBorder(border);
}

void Cv10RegionsScene::ReplaceRegionImage(const ThreadData_AddBackground& request, const CImageDescription& picture)
{
    if (request.forTemplatesWindow || !request.region || !Regions().contains(request.region))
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

void Cv10RegionsScene::DeleteLater(QObject* object)
{
    if (object)
        object->deleteLater();
}

QImage Cv10RegionsScene::BorderThumbnail(const QString& key) const
{
    if (!border_thumbnails_ || !border_thumbnails_->Contains(key))
        return {};
    return border_thumbnails_->Value(key).image;
}

Cv10Region* Cv10RegionsScene::LastPressedRegion() const
{
    return const_cast<Cv10Region*>(interaction_.LastPressedRegion());
}

void Cv10RegionsScene::ShowRegion(Cv10Region& region)
{
    shell_.ShowRegion(&region);
    if (&region == FirstRegion())
        shell_.SetJobName(region.State().source.displayName);
}

void Cv10RegionsScene::UpdateActions()
{
    shell_.DoUpdateActions();
}

bool Cv10RegionsScene::EditTextInOpenEditor(Cv10Region&)
{
    return false;
}

// What pages ask.

Cv10RegionsScene::Clipboard Cv10RegionsScene::ClipboardContents() const
{
    if (context_.clipboard->Empty())
        return Clipboard::Empty;
    return context_.clipboard->HasTemplate() ? Clipboard::Template : Clipboard::Regions;
}

bool Cv10RegionsScene::OpenDropped(const QMimeData& data, int page_index)
{
    const DropData drop = ReadDrop(data);
    if (drop.kind != DropKind::Files && drop.kind != DropKind::FilmStrip && drop.kind != DropKind::PdfPages)
        return false;
    OpenDrop(drop, PageDropRules(drop.kind, page_index, Preferences().IsTemplateMode()), opening_, shell_);
    return true;
}

// Marks.

double Cv10RegionsScene::AnnotationHeight() const
{
    const SAppPreferences& prefs = Preferences();
    if (!prefs.PrintAnnotation)
        return 0;
    const int lines = (prefs.PrintAnnotationName ? 1 : 0) + (prefs.PrintAnnotationDate ? 1 : 0);
    const int points = prefs.AnnotationFont == 0 ? 18 : prefs.AnnotationFont == 2 ? 8 : 12;
    const int dpi = std::max(1, context_.screens.LogicalDpi());
    return lines * points / static_cast<double>(dpi);
}

void Cv10RegionsScene::ReserveMarksSpace(QRectF& rect, bool in_mils) const
{
    const SAppPreferences& prefs = Preferences();
    rect = MarksSpaceFor(prefs, AnnotationHeight(), prefs.SpaceBetweenCutAndImage).Grow(rect, in_mils ? 1000 : 1);
}

void Cv10RegionsScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    event->ignore();
    QGraphicsScene::dragEnterEvent(event);
}

void Cv10RegionsScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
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
    const CICCEntity* profiles = context_.profiles;
    if (!profiles)
        return {};
    RegionColourDefaults defaults;
    defaults.printer = profiles->GetPrinterProfile();
    defaults.proofer = profiles->GetProoferProfile();
    defaults.prooferIntent = profiles->ProoferIntent();
    defaults.colorize = profiles->CloneColorizeProfile();
    defaults.printerHasGrayData = profiles->PrinterProfileHasGrayData();
    defaults.contrastOn = profiles->UseContrast();
    defaults.contrast = profiles->Contrast();
    defaults.embeddedPolicy = profiles->EmbeddedAction();
    const CICCEntity::RoleChoice rgb = profiles->GetRGBProfile();
    const CICCEntity::RoleChoice cmyk = profiles->GetCMYKProfile();
    const CICCEntity::RoleChoice gray = profiles->GetGrayProfile();
    defaults.rgb = rgb.profile;
    defaults.cmyk = cmyk.profile;
    defaults.gray = gray.profile;
    defaults.rgbIntent = rgb.intent;
    defaults.cmykIntent = cmyk.intent;
    defaults.grayIntent = gray.intent;
    defaults.labIntent = profiles->LabIntent();
    defaults.pdfRgb = profiles->GetPDFRGBProfile().profile;
    defaults.pdfCmyk = profiles->GetPDFCMYKProfile().profile;
    defaults.pdfGray = profiles->GetPDFGrayProfile().profile;
    defaults.pdfOutputIntentAction = profiles->GetPDFOutputIntentAction();
    return defaults;
}

bool Cv10RegionsScene::AskUseEmbeddedProfile(const QString& name)
{
    return shell_.AskQuestion(tr("Embedded profile prompt"),
                              tr("Image contains embedded profile\n%1.\nDo you want to use it?").arg(name));
}

std::shared_ptr<jobcolour::ChainCache> Cv10RegionsScene::ColourChains() const
{
    return context_.profiles ? context_.profiles->ColourChains() : nullptr;
}

std::optional<imaging::Profile> Cv10RegionsScene::MonitorProfile() const
{
    return context_.profiles ? context_.profiles->MonitorProfile() : std::nullopt;
}

} // namespace ov::app
