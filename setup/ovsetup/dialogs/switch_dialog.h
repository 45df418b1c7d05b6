// The popups in which a printer's connection or host is edited.
#pragma once

#include <QDialog>

class QLineEdit;

namespace ov::setup {

class CSwitchDialog : public QDialog {
    Q_OBJECT

public:
    /// What the field holds when the popup closes, however it is closed.
    QString ask_at(const QPoint& position);

protected:
    struct Texts {
        QString title;
        QString group;
        QString placeholder;
    };
    CSwitchDialog(const Texts& texts, const QString& current, QWidget* parent);

private:
    QLineEdit* field_;
};

class CSwitchConnectionDialog : public CSwitchDialog {
    Q_OBJECT

public:
    CSwitchConnectionDialog(const QString& current, QWidget* parent);
};

class CSwitchHostDialog : public CSwitchDialog {
    Q_OBJECT

public:
    CSwitchHostDialog(const QString& current, QWidget* parent);
};

} // namespace ov::setup
