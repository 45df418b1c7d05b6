// Drops from outside the program take a copy of what they bring, or a link to it, never the thing itself.
#pragma once

#include <Qt>

namespace ov::app {

/// Accepts a drop as a copy, or as a link where the source offers no copy. A move would tell the source, a file
/// manager for one, to delete what it dropped, so a drop that offers nothing else is refused.
template <class DropEvent>
bool AcceptAsCopy(DropEvent& event)
{
    const Qt::DropActions offered = event.possibleActions();
    if (offered & Qt::CopyAction) {
        event.setDropAction(Qt::CopyAction);
    } else if (offered & Qt::LinkAction) {
        event.setDropAction(Qt::LinkAction);
    } else {
        event.ignore();
        return false;
    }
    event.accept();
    return true;
}

} // namespace ov::app
