#include "layout/model/undo/layout_undo_stack.h"

#include <vector>

namespace ov::app {

void LayoutUndoStack::Push(std::unique_ptr<CUndoCommand> command)
{
    if (!command || !command->IsChanged())
        return;
    std::vector<QPointer<Cv10Region>> released;
    if (auto* deletion = dynamic_cast<CDeleteRegionUndoCommand*>(const_cast<QUndoCommand*>(stack_.command(0)))) {
        for (const QPointer<Cv10Region>& region : deletion->Regions())
            released.push_back(region);
        for (const QPointer<Cv10Region>& region : released)
            deletion->ForgetRegion(region);
    }
    stack_.clear();
    // Out of the layout and in no command: nothing refers to them any more. Each stops its tasks as it goes.
    for (const QPointer<Cv10Region>& region : released)
        if (region && !layout_.ContainsRegion(*region))
            delete region.data();
    stack_.push(command.release());
}

} // namespace ov::app
