/*
 * Keeps the canvas's guide items and snaps a moving region against them. The list guides_ holds
 * both the guides dropped from a ruler and those made for one press; temporary_guides_ marks the
 * latter, and snapped_guides_ those that snapping_region_ met at its last move. ShowSmartGuides
 * adds the temporary guides, each move signal of a connected region runs IterateThroughGuides, and
 * RemoveSmartGuides takes the temporary ones out again. The position and snap rules work on plain
 * GuidePlacement values, so guides are turned into placements and back.
 */
#include "canvas/ui/canvas_guides.h"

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

CanvasGuides::CanvasGuides(Cv10RegionsScene& scene) : scene_(scene) {}

CanvasGuides::~CanvasGuides()
{
    // Iterates over a copy, so the loop does not depend on guides_ while the guides are being
    // destroyed.
    const QList<QPointer<Cv10Guide>> guides = guides_;
    for (const QPointer<Cv10Guide>& guide : guides)
        delete guide.data();
}

void CanvasGuides::ShowGuide(Cv10Guide& guide)
{
    scene_.Shell().ShowGuide(&guide);
}

void CanvasGuides::Connect(Cv10Region& region)
{
    // The unique connection lets Connect run again for the same region without snapping it twice
    // per move.
    connect(&region, &Cv10Region::SignalSceneAboutMove, this, &CanvasGuides::IterateThroughGuides,
            Qt::UniqueConnection);
}

bool CanvasGuides::GuideExistsAt(QPointF point) const
{
    for (const QPointer<Cv10Guide>& guide : guides_)
        if (guide && SameGuidePosition(guide->pos(), point))
            return true;
    return false;
}

std::vector<GuidePlacement> CanvasGuides::GuidePlacements() const
{
    std::vector<GuidePlacement> placements;
    placements.reserve(static_cast<std::size_t>(guides_.size()));
    for (const QPointer<Cv10Guide>& guide : guides_)
        if (guide)
            placements.push_back(placement_of(*guide));
    return placements;
}

// Makes items only from index `from` on, since the placements before it stand for guides that
// already exist: with 3 existing and 5 in all, indices 3 and 4 become new guides. Each goes into
// both lists, so it snaps like the others and can still be found for removal.
void CanvasGuides::AddTemporaryGuides(const std::vector<GuidePlacement>& placements, std::size_t from, bool smart)
{
    for (std::size_t i = from; i < placements.size(); ++i) {
        auto* guide = new Cv10Guide(*this, placements[i].vertical);
        guide->setPos(placements[i].pos);
        guide->SetMarginLine(placements[i].role);
        guide->SetSmart(smart);
        scene_.addItem(guide);
        guides_.append(guide);
        temporary_guides_.append(guide);
    }
}

void CanvasGuides::ShowSmartGuides(Cv10Region& pressed)
{
    const SAppPreferences& prefs = scene_.Preferences();
    if (prefs.DoUseGrid) {
        AddGridGuides();
        return;
    }
    const CTemplateData* group = pressed.TemplateFrames();
    std::vector<QRectF> others;
    for (const Cv10Region* region : scene_.Regions()) {
        // Leaves out the pressed region, the active and selected ones and those sharing its
        // template, so that it is not offered guides from itself or from regions that may travel
        // with it.
        if (region == &pressed || region == scene_.ActiveRegion() || Cv10RegionsScene::IsSelected(*region) ||
            (group && region->TemplateFrames() == group))
            continue;
        others.push_back(region->boundingRect().translated(region->pos()));
    }
    std::vector<QRectF> margins;
    for (const PageFrame& frame : scene_.PageLayout().Frames())
        margins.push_back(frame.margins);
    std::vector<GuidePlacement> placements = GuidePlacements();
    // Counted from the placements and not from guides_, whose null entries GuidePlacements skips.
    const std::size_t existing = placements.size();
    ov::app::AddSmartGuides(placements, prefs.HotSidesMask, others, margins);
    AddTemporaryGuides(placements, existing, true);
}

void CanvasGuides::AddGridGuides()
{
    const SAppPreferences& prefs = scene_.Preferences();
    const LayoutPages& pages = scene_.PageLayout();
    std::vector<QRectF> papers;
    for (const LayoutPage& page : pages.Pages())
        papers.push_back(pages.ItemGeometry(page).PaperRect().translated(page.position));
    std::vector<GuidePlacement> placements = GuidePlacements();
    const std::size_t existing = placements.size();
    // The qualified name is needed: inside the class, a plain AddGridGuides finds the member
    // without parameters, which hides the free function.
    ov::app::AddGridGuides(placements, prefs.GridSpaceX, prefs.GridSpaceY, papers);
    AddTemporaryGuides(placements, existing, false);
}

void CanvasGuides::RemoveSmartGuides()
{
    const QList<QPointer<Cv10Guide>> temporary = std::exchange(temporary_guides_, {});
    for (const QPointer<Cv10Guide>& guide : temporary) {
        // A guide must leave these lists too, or later moves would still go over its entry. If it
        // was deleted earlier it is null here, and the calls sweep out null entries instead.
        guides_.removeAll(guide);
        snapped_guides_.removeAll(guide);
        delete guide.data();
    }
}

void CanvasGuides::RemoveGuide(Cv10Guide* guide)
{
    if (!guide)
        return;
    // The guide ends its own drag first.
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    // The release is placed on the guide's own line: a vertical guide at x 1500 gets the point
    // (1500, 0).
    release.setScenePos(guide->IsVertical() ? QPointF(guide->x(), 0) : QPointF(0, guide->y()));
    release.setButton(Qt::LeftButton);
    scene_.sendEvent(guide, &release);
    // The guide's handler has run by now, so membership is tested after it; a guide no longer
    // listed needs no second removal.
    if (!guides_.contains(guide))
        return;
    guides_.removeAll(guide);
    snapped_guides_.removeAll(guide);
    scene_.removeItem(guide);
    guide->SetRemoved();
    scene_.Shell().ShowGuide(nullptr);
}

Cv10Guide* CanvasGuides::GuideNamed(const QByteArray& identity) const
{
    QList<Cv10Guide*> candidates;
    for (const QPointer<Cv10Guide>& guide : guides_)
        candidates << guide.data();
    return Cv10Guide::FromIdentity(identity, candidates);
}

void CanvasGuides::SlotAddGuideFromDrag(const QPointF& point, bool vertical)
{
    const PageGeometry& m = scene_.PageLayout().PageSize().page;
    auto* guide = new Cv10Guide(*this, vertical);
    guide->setPos(GuideDropPosition(point, vertical, Mils(m.left), Mils(m.top)));
    scene_.addItem(guide);
    // Not entered in temporary_guides_, so a guide from a ruler outlives the press of a region.
    guides_.append(guide);
    scene_.Shell().ShowGuide(guide);
}

void CanvasGuides::IterateThroughGuides(Cv10Region* region)
{
    if (!region)
        return;
    const SnapRules rules = SnapRulesFor(scene_.Preferences());
    const QRectF rect(region->pos(), region->boundingRect().size());
    // Another region starts with an empty list. If the earlier region was deleted, the pointer is
    // null and differs as well, so a new region at the same address inherits nothing.
    if (snapping_region_ != region) {
        snapped_guides_.clear();
        snapping_region_ = region;
    }
    for (const QPointer<Cv10Guide>& guide : guides_) {
        if (!guide)
            continue;
        const unsigned kind = SnapKindFor(placement_of(*guide), rect, rules);
        guide->SetSnapped(kind != 0);
        if (kind != 0) {
            guide->SetSnapEdges(kind);
            // The signal comes at each move, so a guide that stays snapped is met again and must
            // not be listed twice.
            if (!snapped_guides_.contains(guide))
                snapped_guides_.append(guide);
            scene_.RegionPointer().AttachGuide(*region, *guide);
        } else {
            snapped_guides_.removeAll(guide);
            scene_.RegionPointer().DetachGuide(*region, *guide);
        }
    }
}

QList<Cv10Guide*> CanvasGuides::SnappedGuides(const Cv10Region& region) const
{
    QList<Cv10Guide*> snapped;
    // The list describes snapping_region_ alone; for another region the answer is empty.
    if (snapping_region_ != &region)
        return snapped;
    for (const QPointer<Cv10Guide>& guide : snapped_guides_)
        if (guide)
            snapped << guide.data();
    return snapped;
}

} // namespace ov::app
