/*
 * Turns pointer, keyboard and drop events on a region into changes of its placement, selection and
 * decorations. A plain press picks the gesture and stores a state to undo to; moves apply the
 * pointer's path in small steps; the release snaps, settles tile counts and pushes one command
 * built from the stored and the current state. That chain hangs on a per-region drag record, which
 * must be marked started before moves or a release do anything. A flag raised by the context menu
 * makes the pointer events around it pass without effect.
 */
#include "layout/ui/region_interaction.h"

#include "canvas/records/drag_formats.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/undo/region_states.h"
#include "layout/model/undo/undo_commands.h"
#include "layout/ui/drop_action.h"
#include "layout/ui/guide_item.h"
#include "shell/core/text_helpers.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace ov::app {
namespace {

// Scene units to one unit of the stored placement: a pointer step of 250 scene units changes a
// tile spacing by 0.25.
constexpr double kMils = 1000.0;

// A tiled resize counts as both a resize and a tile gesture, so the press sets both pointer flags
// for it.
bool is_resize(Gesture gesture)
{
    return gesture == Gesture::Resize || gesture == Gesture::TileResize;
}

bool is_tile(Gesture gesture)
{
    return gesture == Gesture::TileSpacing || gesture == Gesture::TileResize;
}

// The size comes from a separate pair of fields when the region has a border, so a tiled resize
// starts from the size that matches the region's present look.
SizeIn tiled_of(const Cv10Region& region)
{
    const RegionPlacement& p = region.State().placement;
    if (region.State().flags.has(RegionFlag::Border))
        return {p.tiledWidthF, p.tiledHeightF};
    return {p.tiledWidth, p.tiledHeight};
}

// Captures only what the gesture can change. Press and release must both call this with the same
// gesture, or the two halves of the undo step would describe different things. Gestures without a
// case of their own store the position.
CRegionUndoState state_for(Gesture gesture, const Cv10Region& region, const UndoLayout& layout)
{
    switch (gesture) {
    case Gesture::Resize:
        return scale_state(region, layout);
    case Gesture::TileResize:
        return tile_geometry_state(region, layout);
    case Gesture::TileSpacing:
        return tile_spacing_state(region);
    default:
        return position_state(region, layout);
    }
}

// Wraps one region and its two states in one-element lists, the form the commands take. The
// command class follows from the gesture, so `before` and `after` have to be states that
// `state_for` made for that same gesture.
std::unique_ptr<CUndoCommand> command_for(Gesture gesture, UndoLayout& layout, Cv10Region& region,
                                          const CRegionUndoState& before, const CRegionUndoState& after)
{
    QList<QPointer<Cv10Region>> regions{&region};
    const QVariantList b{stored(before)}, a{stored(after)};
    const GestureCommand kind = CommandOf(gesture);
    const QString text = CommandText(kind);
    switch (kind) {
    case GestureCommand::Scale:
        return std::make_unique<CScaleUndoCommand>(layout, regions, b, a, text);
    case GestureCommand::TileGeometry:
        return std::make_unique<CTileGeometryUndoCommand>(layout, regions, b, a, text);
    case GestureCommand::TileSpacing:
        return std::make_unique<CTileSpacingUndoCommand>(layout, regions, b, a, text);
    default:
        return std::make_unique<CPositionUndoCommand>(layout, regions, b, a, text);
    }
}

bool is_image_drag(const QMimeData& data)
{
    return data.hasFormat(kFilmStripDragFormat) || data.hasFormat(kUriListFormat);
}

bool is_decoration_drag(const QMimeData& data)
{
    return data.hasFormat(kContourDragFormat) || data.hasFormat(kBorderDragFormat);
}

QString drag_text(const QMimeData& data, const QString& format)
{
    return QString::fromUtf8(data.data(format));
}

} // namespace

void CanvasRegionInteraction::HoverMove(Cv10Region& region, QGraphicsSceneHoverEvent& event)
{
    region.BaseHoverMove(&event);
    RegionPointerState& pointer = region.MutablePointer();
    // While a colour is picked or a drag runs, the cursor and the active handle stay as they are;
    // a hover in mid-drag must not switch the handle being pulled.
    const RegionFlags flags = region.State().flags;
    if (flags.has(RegionFlag::ColourPick) || pointer.dragActive)
        return;
    const HandleHit hit = HandleAt(region.boundingRect(), event.pos(), flags);
    // A point off the handles leaves the last active handle in place; only a hit replaces it.
    if (hit.handle)
        pointer.activeHandle = static_cast<int>(*hit.handle);
    // The cursor is set only when its shape differs from the remembered one, which spares a call
    // on every hover event.
    if (static_cast<int>(hit.cursor) != pointer.savedCursor) {
        region.setCursor(QCursor(hit.cursor));
        pointer.savedCursor = hit.cursor;
    }
    pointer.resizeDrag = hit.cursor != Qt::ArrowCursor;
}

void CanvasRegionInteraction::MousePress(Cv10Region& region, QGraphicsSceneMouseEvent& event)
{
    if (!(event.buttons() & Qt::LeftButton))
        return;
    // The first left press while the menu flag is up is swallowed: it clears the flag and neither
    // selects nor starts a drag. The next press works as usual.
    if (menuShown_) {
        qDebug() << "Mouse press was ignored because of context menu";
        event.accept();
        menuShown_ = false;
        return;
    }
    region.BaseMousePress(&event);
    const RegionFlags flags = region.State().flags;
    RegionPointerState& pointer = region.MutablePointer();
    RegionHost& host = region.Host();

    // Picking comes before selection handling, so a click that takes a colour leaves the selected
    // and the current region alone. One pick ends the mode.
    if (flags.has(RegionFlag::ColourPick)) {
        canvas_.PickColour(region, event.pos());
        canvas_.EndColourPick();
        event.accept();
        return;
    }

    Cv10Region* active = host.ActiveRegion();
    // Regions in a template frame skip the Ctrl handling and are pressed like any other, which
    // makes them the sole selection.
    if ((event.modifiers() & Qt::ControlModifier) && !flags.has(RegionFlag::InTemplateFrame)) {
        // Implies that `active` is not null; the dereferences below rely on it.
        const bool other_active = active && active != &region;
        const CtrlClickResult result =
            CtrlClick({.selected = pointer.selected,
                       .active = active == &region,
                       .boundary = flags.has(RegionFlag::Boundary),
                       .selectedCount = canvas_.SelectedRegionCount(),
                       .otherActive = other_active,
                       .otherActiveIsBoundary = other_active && active->State().flags.has(RegionFlag::Boundary)});
        // The result may leave the selection open, in which case the region keeps the state it
        // had.
        if (result.select)
            pointer.selected = *result.select;
        // Either request is carried out by one assignment: selecting stores true, deselecting
        // stores false.
        if (other_active && (result.selectOtherActive || result.deselectOtherActive)) {
            active->MutablePointer().selected = result.selectOtherActive;
            active->update();
        }
        if (result.makeAnotherCurrent)
            canvas_.MakeAnotherSelectedCurrent(region);
        if (result.makeActive)
            host.SetActiveRegion(&region);
        region.update();
        if (lastPressed_ && lastPressed_ != &region)
            lastPressed_->update();
        // A Ctrl-click ends here without starting a drag, so the moves and the release that follow
        // it change nothing and push no undo step.
        return;
    }

    // A plain press selects this region alone and makes it current.
    pointer.selected = !flags.has(RegionFlag::Boundary);
    canvas_.DeselectAllExcept(region);
    if (lastPressed_ && lastPressed_ != &region)
        lastPressed_->update();
    lastPressed_ = &region;
    // Pressing the region that is already current skips the panel update; `active` still holds the
    // region that was current before this press.
    if (active != &region) {
        if (active)
            active->update();
        host.SetActiveRegion(&region);
        canvas_.ShowRegion(region);
    }
    region.update();
    canvas_.UpdateActions();

    // When the open editor takes the text region, no drag begins: the press only selects it, and
    // the release finds no started gesture.
    if (flags.has(RegionFlag::Text) && canvas_.EditTextInOpenEditor(region)) {
        menuShown_ = false;
        return;
    }

    // From here the drag is live. Moves need both this flag and the record's `started`, and
    // measure from the scene point stored next.
    region.SetDragActive(true);
    pointer.dragScenePoint = event.scenePos();
    canvas_.ShowSmartGuides(region);

    const QRectF bounds = region.boundingRect();
    const HandleHit hit = HandleAt(bounds, event.pos(), flags);
    if (hit.handle)
        pointer.activeHandle = static_cast<int>(*hit.handle);
    Drag& drag = DragOf(region);
    // Shift is read at the press only, so pressing or letting go of it during the drag does not
    // change the gesture.
    drag.gesture = GestureAtPress(bounds, event.pos(), flags, event.modifiers() & Qt::ShiftModifier);
    drag.started = true;
    // Guides caught by an earlier drag must not pull this one at its release.
    drag.snapped.clear();
    pointer.resizeDrag = is_resize(drag.gesture);
    pointer.tileDrag = is_tile(drag.gesture);
    // Has to follow the choice of gesture, which decides what is stored, and precede the first
    // move, since this is the state that undo returns to.
    pointer.pressState = state_for(drag.gesture, region, canvas_.Layout());
    canvas_.UpdateCropMarks(region);
}

void CanvasRegionInteraction::MouseMove(Cv10Region& region, QGraphicsSceneMouseEvent& event)
{
    if (!(event.buttons() & Qt::LeftButton))
        return;
    if (menuShown_) {
        event.ignore();
        return;
    }
    RegionPointerState& pointer = region.MutablePointer();
    Drag& drag = DragOf(region);
    if (!drag.started || !pointer.dragActive)
        return;
    // The distance since the last handled move, not since the press: the reference point advances
    // at the end of this method. From 100 to 130 and then to 145 gives steps of 30 and 15.
    const QPointF d = event.scenePos() - pointer.dragScenePoint;
    const RegionFlags flags = region.State().flags;
    const QSizeF item_size(region.State().placement.itemWidth, region.State().placement.itemHeight);

    switch (drag.gesture) {
    case Gesture::Move: {
        // The base handler does the moving; the difference in position tells how far the
        // dependants have to follow.
        const QPointF before = region.pos();
        region.BaseMouseMove(&event);
        const QPointF moved = region.pos() - before;
        if (flags.is_framed_content()) {
            // A picture in a frame takes its whole template along, itself with it.
            region.setPos(before);
            CRegionGeometry own;
            region.GetGeometry(own);
            region.MoveOwnerTemplate(QPointF(own.x, own.y) + moved / kMils);
        } else {
            // Commits the new position at unchanged size. Afterwards a template background shifts
            // its frames by the same step, and a boundary shifts what it encloses, unless it lies
            // within another boundary itself.
            region.CommitMoveOrResize(QRectF(region.pos(), item_size), false, Handle::None, false);
            if (flags.has(RegionFlag::TemplateBackground))
                region.MoveTemplateFrames(moved.x(), moved.y());
            else if (flags.has(RegionFlag::Boundary) && !canvas_.EnclosingBoundary(region))
                region.MoveEnclosedRegions(moved.x(), moved.y());
        }
        canvas_.RepaintScene();
        emit region.SignalSceneAboutMove(&region);
        break;
    }
    case Gesture::TileSpacing:
        if (!d.isNull()) {
            // Steps add up on the stored spacing: a step of (250, -100) widens the horizontal
            // spacing by 0.25 and narrows the vertical by 0.1.
            region.SetTileSpacingX(region.State().placement.spacingX + d.x() / kMils);
            region.SetTileSpacingY(region.State().placement.spacingY + d.y() / kMils);
        }
        emit region.SignalSceneAboutMove(&region);
        break;
    case Gesture::Resize:
    case Gesture::TileResize: {
        // Leaves the switch only; the repaint and the placing of decorations below still run.
        if (d.isNull())
            break;
        const auto handle = static_cast<Handle>(pointer.activeHandle);
        const QRectF item(region.pos(), item_size);
        const std::optional<ResizeStep> step =
            ResizeByHandle(handle, item, d, pointer.tileDrag, tiled_of(region), region.State().placement, false);
        if (!step) {
            qDebug() << "undefined resizing mode";
            break;
        }
        // A tiled step changes the tiled size and moves the region only if its origin shifts, as
        // when a left or top edge is pulled. Otherwise position and size are committed together as
        // one rectangle.
        if (step->tiled) {
            region.SetTiledWidth(step->tiled->width);
            region.SetTiledHeight(step->tiled->height);
            if (!step->moveBy.isNull())
                region.MoveBy(step->moveBy.x(), step->moveBy.y());
        } else if (step->size) {
            region.CommitMoveOrResize(QRectF(item.topLeft() + step->moveBy, *step->size), true, handle, false);
        }
        break;
    }
    }

    region.AnnounceGeometryChange();
    event.accept();
    // Makes the next step start here. Without it each move would add the whole path again.
    pointer.dragScenePoint = event.scenePos();
    canvas_.RepaintScene();
    region.UpdateStatusText();
    canvas_.PlaceDecorations(region);
    canvas_.ShowRegion(region);
}

void CanvasRegionInteraction::MouseRelease(Cv10Region& region, QGraphicsSceneMouseEvent& event)
{
    // The release that belongs to the menu clears the flag and is passed on; no snapping and no
    // undo step come from it.
    if (menuShown_) {
        menuShown_ = false;
        event.ignore();
        return;
    }
    region.BaseMouseRelease(&event);
    RegionPointerState& pointer = region.MutablePointer();
    Drag& drag = DragOf(region);
    if (!drag.started)
        return;
    // Cleared at once, while the gesture itself stays in the record: the undo command at the end
    // still needs it.
    drag.started = false;
    const RegionFlags flags = region.State().flags;
    const QSizeF item_size(region.State().placement.itemWidth, region.State().placement.itemHeight);

    // Guides only act on regions outside template frames. Each guide still alive is released from
    // its snapped state and contributes its direction, line and edges; one deleted during the drag
    // has turned null and is skipped.
    if (!flags.has(RegionFlag::InTemplateFrame) && !drag.snapped.empty()) {
        std::vector<CaughtGuide> caught;
        for (const QPointer<Cv10Guide>& guide : drag.snapped) {
            if (!guide)
                continue;
            guide->SetSnapped(false);
            caught.push_back({guide->IsVertical(), guide->Line(), guide->SnapEdges()});
        }
        const QPointF placed = SnappedPosition(region.pos(), item_size, caught);
        // Commits only if the guides change the position, so a region already on the line is left
        // untouched.
        if (placed != region.pos())
            region.CommitMoveOrResize(QRectF(placed, item_size), false, Handle::None, false);
    }
    drag.snapped.clear();

    const auto handle = static_cast<Handle>(pointer.activeHandle);
    // Tile counts may be fractional during the drag. Depending on the gesture, the handle and
    // whether the cutter is engaged, they are made whole here, after snapping and before the final
    // state is taken.
    if (pointer.tileDrag && WholeCountsAfter(drag.gesture, handle, region.Host().Preferences().EngageCutter)) {
        region.SetTileCountX(WholeCount(region.State().placement.steps));
        region.SetTileCountY(WholeCount(region.State().placement.repeats));
    }

    pointer.resizeDrag = false;
    pointer.tileDrag = false;
    region.SetDragActive(false);
    region.UpdateStatusText();
    // These updates follow the last change of geometry, so pages, boundaries and decorations are
    // worked out for where the region finally stands.
    canvas_.ShowRegion(region);
    canvas_.UpdateRegionPages(region);
    canvas_.RemoveSmartGuides();
    region.update();
    canvas_.RefreshBoundaries();
    canvas_.PlaceDecorations(region);
    canvas_.RepaintScene();

    // Taken last, so that snapping and whole tile counts belong to the same undo step as the drag.
    // A click without movement also gets here; its equal states make the canvas drop the command.
    UndoLayout& layout = canvas_.Layout();
    canvas_.PushUndoCommand(
        command_for(drag.gesture, layout, region, pointer.pressState, state_for(drag.gesture, region, layout)));
}

void CanvasRegionInteraction::MouseDoubleClick(Cv10Region& region, QGraphicsSceneMouseEvent& event)
{
    region.BaseMouseDoubleClick(&event);
    const RegionFlags flags = region.State().flags;
    if (flags.has(RegionFlag::ColourPick)) {
        canvas_.PickColour(region, event.pos());
        canvas_.EndColourPick();
        return;
    }
    // Without a crop window the double click is only the press it began with.
    if (!canvas_.OffersSmartCrop())
        return;
    // An assigned background blocks cropping, and the user is told so instead of the window
    // opening.
    if (flags.has(RegionFlag::Background)) {
        region.Host().ShowMessage(
            RegionMessage::Attention,
            Cv10Region::tr("Current image has background assigned and could not be resized. To apply crop, remove "
                           "background first, then crop image and apply background."));
        return;
    }
    // True for every region that is not a template background; a template background qualifies
    // only if its background type ranks above `Solid`.
    const bool template_picture = !flags.has(RegionFlag::TemplateBackground) ||
                                  region.State().framing.background.type > static_cast<int>(BackgroundType::Solid);
    if (!flags.has(RegionFlag::Text) && !flags.has(RegionFlag::Boundary) && !flags.has(RegionFlag::ExchangeImage) &&
        !flags.has(RegionFlag::SeparationPlane) && template_picture)
        canvas_.OpenSmartCrop(region);
}

void CanvasRegionInteraction::KeyPress(Cv10Region& region, QKeyEvent& event)
{
    region.BaseKeyPress(&event);
    // Keys act on the current region only, though the base handler has seen them by then.
    if (region.Host().ActiveRegion() != &region)
        return;
    // Keys other than the arrows keep this value, so they reach `Nudge` as a reset rather than
    // being skipped.
    NudgeDirection direction = NudgeDirection::Reset;
    switch (event.key()) {
    case Qt::Key_Left:
        direction = NudgeDirection::Left;
        break;
    case Qt::Key_Right:
        direction = NudgeDirection::Right;
        break;
    case Qt::Key_Up:
        direction = NudgeDirection::Up;
        break;
    case Qt::Key_Down:
        direction = NudgeDirection::Down;
        break;
    default:
        break;
    }
    region.Nudge(direction);
    canvas_.PlaceDecorations(region);
    canvas_.ShowRegion(region);
}

void CanvasRegionInteraction::ContextMenu(Cv10Region& region, QGraphicsSceneContextMenuEvent& event)
{
    event.accept();
    if (region.State().flags.has(RegionFlag::ColourPick))
        return;
    // Raised before the menu runs, so pointer events arriving meanwhile are already ignored. It
    // stays up until a press, a release or `SetRegionMenuShown` clears it.
    menuShown_ = true;
    canvas_.RunRegionMenu(region, event.screenPos());
}

void CanvasRegionInteraction::DragEnter(Cv10Region& region, QGraphicsSceneDragDropEvent& event)
{
    const QMimeData& data = *event.mimeData();
    const bool template_background = region.State().flags.has(RegionFlag::TemplateBackground);
    // `AcceptAsCopy` comes last in the condition, so the event is touched only for a drag this
    // region can use. If it declines, the drag goes on to the ignore at the end.
    if (is_decoration_drag(data) && !template_background && AcceptAsCopy(event)) {
        region.MutablePointer().dropHighlight = true;
        region.update();
        return;
    }
    if (is_image_drag(data) && template_background) {
        // A template takes pictures only while a frame is empty; a full one refuses the drag.
        const CTemplateData* frames = region.TemplateFrames();
        if (frames && HasEmptyFrame(frames->frames))
            AcceptAsCopy(event);
        else
            event.ignore();
        return;
    }
    // What the region does not take goes on to the page beneath, which opens files and PDF pages.
    region.BaseDragEnter(&event);
    event.ignore();
}

void CanvasRegionInteraction::DragMove(Cv10Region& region, QGraphicsSceneDragDropEvent& event)
{
    const QMimeData& data = *event.mimeData();
    const bool template_background = region.State().flags.has(RegionFlag::TemplateBackground);
    if (is_decoration_drag(data) && !template_background) {
        AcceptAsCopy(event);
    } else if (is_image_drag(data) && template_background) {
        CTemplateData* frames = region.TemplateFrames();
        if (frames && HasEmptyFrame(frames->frames)) {
            // Old marks go first, since the search stops at the first hit and would leave marks on
            // later frames standing.
            frames->ClearFrameMarks();
            for (const auto& frame : frames->frames) {
                if (frame->region)
                    continue;
                // Frames are stored in placement units and the pointer comes in item units. A
                // frame at (2, 1) sized 3 by 4 covers x 2000 to 5000 and y 1000 to 5000, so (4500,
                // 4900) marks it. Filled frames never get this far.
                const QRectF rect(frame->x * kMils, frame->y * kMils, frame->width * kMils, frame->height * kMils);
                frame->dropTargetMark = rect.contains(event.pos());
                if (frame->dropTargetMark) {
                    MarkGroupFrames(frames->frames, *frame);
                    break;
                }
            }
            region.update();
        }
    }
    region.BaseDragMove(&event);
}

void CanvasRegionInteraction::DragLeave(Cv10Region& region, QGraphicsSceneDragDropEvent& event)
{
    event.acceptProposedAction();
    region.BaseDragLeave(&event);
    // Undoes the feedback of the two kinds of drag: frame marks on a template background, the drop
    // highlight elsewhere.
    if (region.State().flags.has(RegionFlag::TemplateBackground)) {
        if (CTemplateData* frames = region.TemplateFrames())
            frames->ClearFrameMarks();
    } else {
        region.MutablePointer().dropHighlight = false;
    }
    region.update();
}

void CanvasRegionInteraction::Drop(Cv10Region& region, QGraphicsSceneDragDropEvent& event)
{
    const QMimeData& data = *event.mimeData();
    const bool template_background = region.State().flags.has(RegionFlag::TemplateBackground);
    // A source that offers neither copy nor link, such as one that only moves, is refused before
    // its data is looked at.
    const bool copied = (event.possibleActions() & (Qt::CopyAction | Qt::LinkAction)) != 0;
    if (!copied) {
        region.MutablePointer().dropHighlight = false;
        event.ignore();
    } else if (data.hasFormat(kContourDragFormat)) {
        const QString path = drag_text(data, kContourDragFormat);
        // The suffix decides how the contour is assigned. With any other suffix nothing is
        // assigned, yet the drop is still accepted and the highlight removed.
        switch (FileKindFromSuffix(path.toStdString())) {
        case kFileSvg:
            region.AssignSvgContour(path);
            break;
        case kFileContour:
            region.AssignContour(path);
            break;
        default:
            break;
        }
        region.MutablePointer().dropHighlight = false;
        region.update();
        AcceptAsCopy(event);
    } else if (data.hasFormat(kBorderDragFormat) && !template_background) {
        // Only the path is handed over here; the border is not yet assigned when this returns.
        canvas_.QueueBorder(region, drag_text(data, kBorderDragFormat));
        region.MutablePointer().dropHighlight = false;
        region.update();
        AcceptAsCopy(event);
    } else if (is_image_drag(data) && template_background) {
        // The scene's drop places the pictures into the marked frames.
        region.update();
        AcceptAsCopy(event);
    }
    region.BaseDrop(&event);
}

void CanvasRegionInteraction::AttachGuide(Cv10Region& region, Cv10Guide& guide)
{
    Drag& drag = DragOf(region);
    // Snapping may report the same guide again and again during a drag; one entry is enough for
    // the release.
    for (const QPointer<Cv10Guide>& known : drag.snapped)
        if (known == &guide)
            return;
    drag.snapped.emplace_back(&guide);
}

void CanvasRegionInteraction::DetachGuide(Cv10Region& region, const Cv10Guide& guide)
{
    std::vector<QPointer<Cv10Guide>>& snapped = DragOf(region).snapped;
    // Drops the guide from the list without changing its snapped state. With no such entry nothing
    // happens.
    std::erase_if(snapped, [&guide](const QPointer<Cv10Guide>& known) { return known == &guide; });
}

void CanvasRegionInteraction::Forget(const Cv10Region& region)
{
    // Records are keyed by address, so this must run when a region goes, or a new region at the
    // same address would inherit its drag. References from `DragOf` to this record end here.
    drags_.erase(&region);
    if (lastPressed_ == &region)
        lastPressed_ = nullptr;
}

} // namespace ov::app
