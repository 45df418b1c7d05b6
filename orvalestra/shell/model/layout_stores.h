// What the layout keeps beside its pages, made once with the program's context and handed down in it: the layout's
// clipboard, its templates and the hot folder's thresholds.
#pragma once

#include "import/model/hot_folder_thresholds.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/layout_templates.h"

namespace ov::app {

struct LayoutStores {
    LayoutClipboard clipboard;
    LayoutTemplates templates;
    HotFolderThresholds hot_folder;
};

} // namespace ov::app
