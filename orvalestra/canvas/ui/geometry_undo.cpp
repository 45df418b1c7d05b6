/*
 * Turns a geometry edit into at most one undo command by comparing the region before and after it.
 * GeometryUndo takes the first set of states in its constructor and the second in Push, and
 * ApplyTypedGeometry wraps the two around the change it makes.
 */
#include "canvas/ui/geometry_undo.h"

#include "canvas/model/palette_fields.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "canvas/ui/regions_scene.h"
#include "layout/model/undo/region_states.h"
#include "layout/model/undo/undo_commands.h"
#include "shell/model/shell_host.h"

namespace ov::app {

// Both kinds of state are taken here, because whether the edit is a move or a scale is known only
// in Push.
GeometryUndo::GeometryUndo(Cv10RegionsScene& scene, Cv10Region& region)
    : scene_(scene), region_(&region), movedFrom_(position_state(region, scene.UndoTarget())),
      scaledFrom_(scale_state(region, scene.UndoTarget()))
{
    region.GetGeometry(before_);
}

void GeometryUndo::Push()
{
    // The guarded pointer is null once the region has been deleted, and then nothing is pushed.
    if (!region_)
        return;
    Cv10Region& region = *region_;
    CRegionGeometry after;
    region.GetGeometry(after);
    UndoLayout& undo = scene_.UndoTarget();
    const QList<QPointer<Cv10Region>> regions{&region};
    // A scale step keeps the origin too, so that undoing a change of both puts both back.
    switch (GeometryChange(before_, after)) {
    case GeometryStep::Scale:
        scene_.Shell().PushUndoCommand(std::make_unique<CScaleUndoCommand>(
            undo, regions, QVariantList{stored(scaledFrom_)}, QVariantList{stored(scale_state(region, undo))},
            Cv10RegionsScene::tr("Scale")));
        break;
    case GeometryStep::Move:
        scene_.Shell().PushUndoCommand(std::make_unique<CPositionUndoCommand>(
            undo, regions, QVariantList{stored(movedFrom_)}, QVariantList{stored(position_state(region, undo))},
            Cv10RegionsScene::tr("Move")));
        break;
    case GeometryStep::None:
        break;
    }
}

void ApplyTypedGeometry(Cv10RegionsScene& scene, Cv10Region& region, const CRegionGeometry& typed, bool keep_aspect,
                        bool from_corner)
{
    GeometryUndo undo(scene, region);
    const QPointF point(typed.x, typed.y);
    const RegionFlags flags = region.State().flags;
    // Tested first, so a region with both flags goes through SetPosition. In either flagged case
    // the typed width and height are ignored.
    if (flags.has(RegionFlag::TemplateBackground))
        region.SetPosition(point);
    else if (flags.has(RegionFlag::InTemplateFrame))
        region.MoveOwnerTemplate(point);
    else
        region.ApplyGeometry(typed, keep_aspect, from_corner);
    scene.Shell().ShowRegion(&region);
    undo.Push();
}

} // namespace ov::app
