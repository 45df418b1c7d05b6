/*
 * Walks the entries in order and builds the menu from them, calling itself for each submenu, so
 * nesting may go to any depth.
 */
#include "layout/ui/region_menu.h"

#include <QAction>
#include <QMenu>

namespace ov::app {

void FillRegionMenu(QMenu& menu, const std::vector<RegionMenuEntry>& entries,
                    const std::function<QAction*(RegionAction)>& actions)
{
    for (const RegionMenuEntry& entry : entries) {
        switch (entry.kind) {
        case RegionMenuEntry::Kind::Separator:
            menu.addSeparator();
            break;
        case RegionMenuEntry::Kind::Submenu:
            FillRegionMenu(*menu.addMenu(entry.text), entry.entries, actions);
            break;
        case RegionMenuEntry::Kind::Action:
            if (QAction* action = actions(entry.action)) {
                // The title is set on the action itself, so it shows wherever else that action is
                // used.
                action->setText(entry.text);
                menu.addAction(action);
            }
            break;
        }
    }
}

} // namespace ov::app
