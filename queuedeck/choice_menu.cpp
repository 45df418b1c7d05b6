/*
 * Fills one menu of a menu bar with checkable names and passes the user's pick on as a signal. The
 * action group holds the same actions as the menu and keeps at most one of them checked when the
 * user clicks.
 */
#include "queuedeck/choice_menu.h"

#include <QActionGroup>
#include <QMenuBar>

namespace ov::queuedeck {

CChoiceMenu::CChoiceMenu(QMenuBar& bar, const QString& title)
    : QObject(&bar), menu_(bar.addMenu(title)), actions_(new QActionGroup(this))
{
}

void CChoiceMenu::set_entries(const QStringList& names, int current)
{
    menu_->clear();
    for (QAction* action : actions_->actions())
        delete action;
    for (int index = 0; index < names.size(); ++index) {
        QAction* action = menu_->addAction(names[index]);
        action->setCheckable(true);
        action->setChecked(index == current);
        actions_->addAction(action);
        // Programmatic setChecked emits toggled but not triggered, so neither set_entries nor
        // check makes SignalChosen fire.
        connect(action, &QAction::triggered, this,
                [this, index, name = names[index]] { emit SignalChosen(index, name); });
    }
}

void CChoiceMenu::check(const QString& name)
{
    const QList<QAction*> actions = actions_->actions();
    if (std::none_of(actions.begin(), actions.end(), [&](QAction* action) { return action->text() == name; }))
        return;
    for (QAction* action : actions)
        action->setChecked(action->text() == name);
}

} // namespace ov::queuedeck
