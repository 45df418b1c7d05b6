// The menu of photo print sizes that the import options, the smart-crop palette and the templates' frame tab offer.
#pragma once

#include "printing/core/photo_sizes.h"

#include <optional>

class QAction;
class QMenu;

namespace ov::app {

/// One entry per size, in the table's order, each shown translated and carrying its row.
void FillPhotoSizeMenu(QMenu& menu);
/// The size that an entry of that menu stands for.
std::optional<SPhotoPrintSize> PhotoSizeOf(const QAction& entry);

} // namespace ov::app
