// Picking one of the known hosts.
#pragma once

#include <QDialog>

class QListWidget;

namespace ov::setup {

class CHostsDialog : public QDialog {
    Q_OBJECT

public:
    explicit CHostsDialog(QWidget* parent);

    /// Empty when none is chosen.
    QString host() const;

private:
    QListWidget* list_;
};

} // namespace ov::setup
