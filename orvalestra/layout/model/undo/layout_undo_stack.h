// The layout's undo history, one step deep: each change that is pushed replaces the one before.
#pragma once

#include "layout/model/undo/undo_commands.h"

#include <QUndoStack>

#include <memory>

namespace ov::app {

class LayoutUndoStack {
public:
    LayoutUndoStack(UndoLayout& layout) : layout_(layout) {}

    /// Drops a command that changes nothing; otherwise replaces the stack's command by it. Regions that a replaced
    /// deletion held and that are still out of the layout are destroyed.
    void Push(std::unique_ptr<CUndoCommand> command);

    QUndoStack& Stack() { return stack_; }

private:
    UndoLayout& layout_;
    QUndoStack stack_;
};

} // namespace ov::app
