#include "canvas/ui/canvas_shuffle.h"

#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "canvas/ui/regions_scene.h"
#include "layout/model/undo/region_states.h"
#include "layout/model/undo/undo_commands.h"
#include "layout/ui/region_decorator.h"
#include "layout/ui/shuffle/shuffle_dialog.h"
#include "shell/model/shell_host.h"

#include <algorithm>

namespace ov::app {
namespace {

constexpr double kMilsPerInch = 1000;

/// One region's part in a shuffle: the room it needs either way round, and where its picture lies in that room.
struct Room {
    Cv10Region* region = nullptr;
    ShuffleItem item;
    /// From the room's corner to the picture's, whichever way the region stands.
    QPointF inset;
};

/// The room holds the region's footprint and gutters as it stands and as it would stand turned, turned back: turned,
/// its marks reach above it as far as they reached beside it, and its label, still below, is wrapped anew.
Room RoomOf(Cv10RegionsScene& scene, Cv10Region& region, double gx, double gy)
{
    const RegionPlacement& placement = region.State().placement;
    const QRectF picture(region.pos(), QSizeF(placement.itemWidth, placement.itemHeight));
    const QRectF footprint = scene.Decorator().FootprintRect(region);
    const QSizeF turned = scene.Decorator().TurnedFootprintSize(region);
    const double left = picture.left() - footprint.left();
    const double top = picture.top() - footprint.top();
    const double across = footprint.width() - picture.width() + 2 * gx;
    const double down = footprint.height() - picture.height() + 2 * gy;
    // The turned footprint's extra room, across and down, as it lies turned back.
    const double turned_across = turned.height() - picture.width() + 2 * gy;
    const double turned_down = turned.width() - picture.height() + 2 * gx;
    return {&region,
            {picture.width() + std::max(across, turned_across), picture.height() + std::max(down, turned_down)},
            {gx + left, gy + top}};
}

bool SameGrid(const PageGrid& a, const PageGrid& b)
{
    return a.Cells() == b.Cells() && a.Columns() == b.Columns() && a.Rows() == b.Rows() &&
           a.ColumnMajor() == b.ColumnMajor() && a.SetExplicitly() == b.SetExplicitly();
}

/// "Shuffle" puts the layout's pages back with its regions: its undo takes away the pages it added, once the regions
/// stand where they stood, and its redo adds them again before the regions go back onto them. Pages that changed
/// otherwise in between stay as they are.
class CShuffleUndoCommand : public CPositionUndoCommand {
public:
    CShuffleUndoCommand(Cv10RegionsScene& scene, QList<QPointer<Cv10Region>> regions, QVariantList before,
                        QVariantList after, PageGrid pages_before)
        : CPositionUndoCommand(scene.UndoTarget(), std::move(regions), std::move(before), std::move(after),
                               QStringLiteral("Shuffle")),
          scene_(scene), pages_before_(std::move(pages_before)), pages_after_(scene.PageLayout().Grid())
    {
    }

    void undo() override
    {
        CPositionUndoCommand::undo();
        ChangePages(pages_after_, pages_before_);
    }

    void redo() override
    {
        ChangePages(pages_before_, pages_after_);
        CPositionUndoCommand::redo();
    }

private:
    void ChangePages(const PageGrid& from, const PageGrid& to)
    {
        const PageGrid& now = scene_.PageLayout().Grid();
        if (SameGrid(now, from) && !SameGrid(now, to))
            scene_.PageItems().RestoreGridAndRefresh(to);
    }

    Cv10RegionsScene& scene_;
    PageGrid pages_before_;
    PageGrid pages_after_;
};

} // namespace

CanvasShuffle::CanvasShuffle(Cv10RegionsScene& scene, QWidget* dialog_parent)
    : QObject(&scene), scene_(scene), dialog_parent_(dialog_parent)
{
    connect(&scene_.PageActions(), &CanvasPageActions::ShuffleRequested, this, &CanvasShuffle::OnShuffleRequested);
}

void CanvasShuffle::OnShuffleRequested(int, QSizeF, QList<QRectF> footprints)
{
    CShuffleSimpleDlg dialog(
        footprints, [this](int code) { Shuffle(code); }, dialog_parent_);
    emit DialogOpened(&dialog);
    dialog.exec();
}

void CanvasShuffle::Shuffle(int code)
{
    const QList<Cv10Region*> regions = scene_.Regions();
    const Cv10Page* first = scene_.PageItem(0);
    if (regions.isEmpty() || !first)
        return;
    Cv10Region* current = scene_.ActiveRegion();
    scene_.SetActiveRegion(nullptr);

    const SAppPreferences& prefs = scene_.Preferences();
    const double gx = prefs.GutterLeftRight * 0.5 * kMilsPerInch;
    const double gy = prefs.GutterTopBottom * 0.5 * kMilsPerInch;
    const QRectF printable = first->PrintableRect();

    // Pictures in template frames move with their template's background.
    std::vector<Room> rooms;
    for (Cv10Region* region : regions) {
        if (region->State().flags.has(RegionFlag::InTemplateFrame))
            continue;
        region->ForgetAutoTurn();
        rooms.push_back(RoomOf(scene_, *region, gx, gy));
    }
    QList<QPointer<Cv10Region>> moved;
    QVariantList before;
    for (const Room& room : rooms) {
        moved << room.region;
        before << stored(position_state(*room.region, scene_.UndoTarget()));
    }
    std::vector<ShuffleItem> items;
    for (const Room& room : rooms)
        items.push_back(room.item);

    const PageGrid pages_before = scene_.PageLayout().Grid();
    const ShufflePlan plan = PlanShuffle(printable.width() + 2 * gx, printable.height() + 2 * gy, items, code,
                                         scene_.PageLayout().PageCount());
    while (scene_.PageLayout().PageCount() < plan.pageCount)
        scene_.PageItems().AddPageAndRefresh();
    {
        // Turning and moving each refresh the region: it is refreshed once, where it lands.
        const HeldRefreshes held(scene_.UndoTarget());
        for (const ShufflePlacement& placement : plan.placements) {
            const Room& room = rooms[placement.item];
            const Cv10Page* page = scene_.PageItem(placement.page);
            if (!page)
                continue;
            room.region->SetRotated(placement.turned);
            // The strip starts half a gutter before the page's printable rectangle.
            const QPointF corner =
                page->PrintableRect().topLeft() - QPointF(gx, gy) + QPointF(placement.x, placement.y);
            const QPointF target = corner + room.inset;
            room.region->MoveBy(target.x() - room.region->pos().x(), target.y() - room.region->pos().y());
        }
    }

    QVariantList after;
    for (const Room& room : rooms)
        after << stored(position_state(*room.region, scene_.UndoTarget()));
    scene_.Shell().PushUndoCommand(std::make_unique<CShuffleUndoCommand>(scene_, moved, before, after, pages_before));
    if (current && scene_.ContainsRegion(*current))
        scene_.SetActiveRegion(current);
    scene_.update();
}

} // namespace ov::app
