/*
 * Passes one plane's size edit on to the group's members, skipping those that no longer exist.
 */
#include "corrections/model/separations/plane_groups.h"

#include <utility>

namespace ov::app {

void SyncSeparationPlaneGeometry(const QList<QPointer<Cv10Region>>& group, const CRegionGeometry& edited,
                                 bool proportional, bool scale, int edited_rotation)
{
    for (const QPointer<Cv10Region>& member : group) {
        if (!member)
            continue;
        // A fresh copy for each member, so that an exchange for one does not carry over to the
        // next.
        CRegionGeometry values = edited;
        // Rotations count quarter turns; a difference of -1 leaves a remainder of -1, hence the
        // test against 0.
        if ((member->State().placement.rotation - edited_rotation) % 2 != 0) {
            std::swap(values.width, values.height);
            std::swap(values.scale_x, values.scale_y);
        }
        member->ApplySizeValues(values, proportional, scale);
    }
}

} // namespace ov::app
