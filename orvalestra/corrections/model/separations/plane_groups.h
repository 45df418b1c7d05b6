// The planes of one applied separation: regions cut from the same page that a size change keeps in register. A group
// is found by the planes' shared group id (the scene's lookup); nothing stores pointers to its members.
#pragma once

#include "layout/model/region/cv10_region.h"

#include <QList>
#include <QPointer>

namespace ov::app {

/// What a size edit of one plane does to every plane of its group, the edited one included: the edited width, height
/// and scales go to each member as they lie, so that a member turned by an odd number of quarter turns against the
/// edited one takes the edited width as its height and the scales exchanged, and one turned by a half turn or none
/// takes them as they are. Each member then compares them with its own and changes what differs, as an edit of its
/// own would.
void SyncSeparationPlaneGeometry(const QList<QPointer<Cv10Region>>& group, const CRegionGeometry& edited,
                                 bool proportional, bool scale, int edited_rotation);

} // namespace ov::app
