// The scene's guides: those pulled from the rulers, the smart or grid guides that live while a region is pressed,
// the snap of a moving region against all of them, the alignment of selected regions, and a guide's removal.
#include "canvas/ui/regions_scene.h"

#include "canvas/model/guide_rules.h"
#include "layout/model/templates/template_data.h"
#include "shell/model/shell_host.h"

#include <QGraphicsSceneMouseEvent>

namespace ov::app {
namespace {

GuidePlacement placement_of(const Cv10Guide& guide)
{
    return {guide.IsVertical(), guide.pos(), guide.MarginLine()};
}

} // namespace

void Cv10RegionsScene::ShowGuide(Cv10Guide& guide)
{
    shell_.ShowGuide(guide.pos());
}

// Qt::UniqueConnection makes a repeated call for the same region harmless: without it, each move
// would run IterateThroughGuides once for every call made here.
void Cv10RegionsScene::ConnectGuides(Cv10Region& region)
{
    connect(&region, &Cv10Region::SignalSceneAboutMove, this, &Cv10RegionsScene::IterateThroughGuides,
            Qt::UniqueConnection);
}

// The list holds QPointers, so a guide deleted elsewhere leaves a null entry, which has to be
// skipped before its position is read.
bool Cv10RegionsScene::GuideExistsAt(QPointF point) const
{
    for (const QPointer<Cv10Guide>& guide : guides_)
        if (guide && SameGuidePosition(guide->pos(), point))
            return true;
    return false;
}

// Null entries are left out, so an index into the result need not be the same index into guides_.
std::vector<GuidePlacement> Cv10RegionsScene::GuidePlacements() const
{
    std::vector<GuidePlacement> placements;
    placements.reserve(static_cast<std::size_t>(guides_.size()));
    for (const QPointer<Cv10Guide>& guide : guides_)
        if (guide)
            placements.push_back(placement_of(*guide));
    return placements;
}

// Entries before `from` are guides the scene already has, and only the rest become items. With 3
// existing guides and 5 placements, `from` is 3 and guides are made for entries 3 and 4. Each new
// guide goes into guides_, which the snapping walks, and into temporary_guides_, by which
// RemoveSmartGuides finds it again.
void Cv10RegionsScene::AddTemporaryGuides(const std::vector<GuidePlacement>& placements, std::size_t from, bool smart)
{
    for (std::size_t i = from; i < placements.size(); ++i) {
        auto* guide = new Cv10Guide(*this, placements[i].vertical);
        guide->setPos(placements[i].pos);
        guide->SetMarginLine(placements[i].role);
        guide->SetSmart(smart);
        addItem(guide);
        guides_.append(guide);
        temporary_guides_.append(guide);
    }
}

void Cv10RegionsScene::ShowSmartGuides(Cv10Region& pressed)
{
    const SAppPreferences& prefs = Preferences();
    // The grid takes precedence: when it is in use, no smart guides are worked out from the other
    // regions.
    if (prefs.DoUseGrid) {
        AddGridGuides();
        return;
    }
    const CTemplateData* group = pressed.TemplateFrames();
    std::vector<QRectF> others;
    for (const Cv10Region* region : Regions()) {
        // The pressed region, the current one, the selected ones and those sharing the pressed
        // region's template give no guides, so the moving regions do not snap to their own
        // starting edges. The test of group for null is needed because two regions without a
        // template would otherwise compare as equal and be left out.
        if (region == &pressed || region == current_ || IsSelected(*region) ||
            (group && region->TemplateFrames() == group))
            continue;
        others.push_back(region->boundingRect().translated(region->pos()));
    }
    std::vector<QRectF> margins;
    for (const PageFrame& frame : page_layout_.Frames())
        margins.push_back(frame.margins);
    std::vector<GuidePlacement> placements = GuidePlacements();
    // The count is taken before new placements are appended, as it marks where the new ones begin.
    const std::size_t existing = placements.size();
    ov::app::AddSmartGuides(placements, prefs.HotSidesMask, others, margins);
    AddTemporaryGuides(placements, existing, true);
}

void Cv10RegionsScene::AddGridGuides()
{
    const SAppPreferences& prefs = Preferences();
    std::vector<QRectF> papers;
    // PaperRect is relative to its page's item, so it is shifted by the page's position into scene
    // coordinates.
    for (const LayoutPage& page : page_layout_.Pages())
        papers.push_back(page_layout_.ItemGeometry(page).PaperRect().translated(page.position));
    std::vector<GuidePlacement> placements = GuidePlacements();
    const std::size_t existing = placements.size();
    ov::app::AddGridGuides(placements, prefs.GridSpaceX, prefs.GridSpaceY, papers);
    AddTemporaryGuides(placements, existing, false);
}

void Cv10RegionsScene::RemoveSmartGuides()
{
    // The member list is emptied before the first guide is deleted, so the loop walks a copy that
    // nothing reached from a deletion can change.
    const QList<QPointer<Cv10Guide>> temporary = std::exchange(temporary_guides_, {});
    for (const QPointer<Cv10Guide>& guide : temporary) {
        // Both lists drop the guide before it is deleted; afterwards the QPointer reads null and
        // no longer names this guide.
        guides_.removeAll(guide);
        snapped_guides_.removeAll(guide);
        delete guide.data();
    }
}

void Cv10RegionsScene::RemoveGuide(Cv10Guide* guide)
{
    if (!guide)
        return;
    // The guide ends its own drag first.
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    // The release is put at the guide's own coordinate, x for a vertical guide and y for a
    // horizontal one, so that ending the drag does not shift it.
    release.setScenePos(guide->IsVertical() ? QPointF(guide->x(), 0) : QPointF(0, guide->y()));
    release.setButton(Qt::LeftButton);
    sendEvent(guide, &release);
    // The list is asked only after the release has been handled, since the handling may already
    // have taken the guide out.
    if (!guides_.contains(guide))
        return;
    guides_.removeAll(guide);
    snapped_guides_.removeAll(guide);
    // removeItem takes the guide out of the scene without deleting it, so it can still be marked
    // as removed on the next line.
    removeItem(guide);
    guide->SetRemoved();
    shell_.ShowGuide(std::nullopt);
}

Cv10Guide* Cv10RegionsScene::GuideNamed(const QByteArray& identity) const
{
    QList<Cv10Guide*> candidates;
    for (const QPointer<Cv10Guide>& guide : guides_)
        candidates << guide.data();
    return Cv10Guide::FromIdentity(identity, candidates);
}

void Cv10RegionsScene::SlotAddGuideFromDrag(const QPointF& point, bool vertical)
{
    const PageGeometry& m = page_layout_.PageSize().page;
    auto* guide = new Cv10Guide(*this, vertical);
    guide->setPos(GuideDropPosition(point, vertical, Mils(m.left), Mils(m.top)));
    addItem(guide);
    guides_.append(guide);
    shell_.ShowGuide(guide->pos());
}

void Cv10RegionsScene::IterateThroughGuides(Cv10Region* region)
{
    if (!region)
        return;
    const SnapRules rules = SnapRulesFor(Preferences());
    const QRectF rect(region->pos(), region->boundingRect().size());
    // The snapped guides belong to one region at a time. When another region starts to move, the
    // former one's guides are forgotten, or SnappedGuides would report them for the wrong region.
    if (snapping_region_ != region) {
        snapped_guides_.clear();
        snapping_region_ = region;
    }
    for (const QPointer<Cv10Guide>& guide : guides_) {
        if (!guide)
            continue;
        // A kind of 0 means that the guide holds none of the region's edges; any other value is
        // passed on as the edges that it holds.
        const unsigned kind = SnapKindFor(placement_of(*guide), rect, rules);
        guide->SetSnapped(kind != 0);
        if (kind != 0) {
            guide->SetSnapEdges(kind);
            // The signal comes again and again during a move, so a guide that stays snapped must
            // not be listed twice.
            if (!snapped_guides_.contains(guide))
                snapped_guides_.append(guide);
            interaction_.AttachGuide(*region, *guide);
        } else {
            snapped_guides_.removeAll(guide);
            interaction_.DetachGuide(*region, *guide);
        }
    }
}

QList<Cv10Guide*> Cv10RegionsScene::SnappedGuides(const Cv10Region& region) const
{
    QList<Cv10Guide*> snapped;
    // The list is valid only for the region that last went through IterateThroughGuides; any other
    // region gets an empty answer.
    if (snapping_region_ != &region)
        return snapped;
    for (const QPointer<Cv10Guide>& guide : snapped_guides_)
        if (guide)
            snapped << guide.data();
    return snapped;
}

void Cv10RegionsScene::SlotAlignmentSelected(uint alignment)
{
    Cv10Region* current = current_;
    // The current region is the one the others are aligned to and stays where it is, so it must
    // itself be selected, and at least one more region with it.
    if (!current || !IsSelected(*current))
        return;
    QList<Cv10Region*> selected;
    for (Cv10Region* region : Regions())
        if (IsSelected(*region))
            selected << region;
    if (selected.size() < 2)
        return;
    double x, y, w, h;
    current->GetExtent(x, y, w, h);
    // The target is copied out here because the loop below reuses x, y, w and h for each region's
    // own extent.
    const QRectF target(x, y, w, h);
    for (Cv10Region* region : selected) {
        if (region == current)
            continue;
        region->GetExtent(x, y, w, h);
        // No position for this alignment means that the region is left where it is.
        if (const std::optional<QPointF> at = AlignedPosition(alignment, target, QRectF(x, y, w, h)))
            region->SetPosition(at->x(), at->y());
    }
}

} // namespace ov::app
