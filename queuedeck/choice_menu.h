// A menu of names of which one is checked: the Computers and the Printers menus.
#pragma once

#include <QObject>
#include <QStringList>

class QActionGroup;
class QMenu;
class QMenuBar;

namespace ov::queuedeck {

class CChoiceMenu : public QObject {
    Q_OBJECT

public:
    CChoiceMenu(QMenuBar& bar, const QString& title);

    /// Replaces the entries; `current` is checked, -1 for none.
    void set_entries(const QStringList& names, int current);
    /// Checks the entry with this text, and unchecks all others when there is one.
    void check(const QString& name);

signals:
    /// The user picked the entry at `index`.
    void SignalChosen(int index, const QString& name);

private:
    QMenu* menu_;
    QActionGroup* actions_;
};

} // namespace ov::queuedeck
