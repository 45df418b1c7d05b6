// The canvas's guides: those pulled from the rulers, the smart or grid guides that live while a region is pressed,
// the snap of a moving region against all of them, and a guide's removal. The guides are items of the scene that
// holds this; they ask it, as their host, how a removal stands.
#pragma once

#include "canvas/model/guide_rules.h"
#include "layout/model/guide/guide_removal.h"
#include "layout/ui/guide_item.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <cstddef>
#include <vector>

namespace ov::app {

class Cv10Region;
class Cv10RegionsScene;

class CanvasGuides : public QObject, public GuideHost {
    Q_OBJECT

public:
    explicit CanvasGuides(Cv10RegionsScene& scene);
    /// Every guide goes, while the scene that holds them is still whole.
    ~CanvasGuides() override;

    // GuideHost
    GuideRemoval& Removal() override { return removal_; }
    void ShowGuide(Cv10Guide& guide) override;

    const QList<QPointer<Cv10Guide>>& All() const { return guides_; }
    bool GuideExistsAt(QPointF point) const;
    /// The smart guides of the other regions and the pages, or the grid guides, while `pressed` is pressed.
    void ShowSmartGuides(Cv10Region& pressed);
    void AddGridGuides();
    void RemoveSmartGuides();
    /// A guide dropped on a ruler: out of the scene and the list; it deletes itself once its drag returns.
    void RemoveGuide(Cv10Guide* guide);
    /// The guide of this scene that `identity` names; none for another's.
    Cv10Guide* GuideNamed(const QByteArray& identity) const;
    /// The guides that the region moving now snapped to at its last move.
    QList<Cv10Guide*> SnappedGuides(const Cv10Region& region) const;
    /// The region snaps against the guides whenever it is about to move.
    void Connect(Cv10Region& region);

public slots:
    /// A guide pulled from a ruler, dropped at `point` (scene units).
    void SlotAddGuideFromDrag(const QPointF& point, bool vertical);
    /// Snaps a region that is about to move against the guides.
    void IterateThroughGuides(ov::app::Cv10Region* region);

private:
    std::vector<GuidePlacement> GuidePlacements() const;
    void AddTemporaryGuides(const std::vector<GuidePlacement>& placements, std::size_t from, bool smart);

    Cv10RegionsScene& scene_;
    QList<QPointer<Cv10Guide>> guides_;
    QList<QPointer<Cv10Guide>> temporary_guides_;
    QList<QPointer<Cv10Guide>> snapped_guides_;
    QPointer<Cv10Region> snapping_region_;
    GuideRemoval removal_;
};

} // namespace ov::app
