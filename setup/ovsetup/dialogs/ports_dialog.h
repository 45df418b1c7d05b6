// Picking one of this computer's printers, to be reached at its port or through its system queue.
#pragma once

#include "setup/ovsetup/local_printers.h"

#include <QDialog>

class QListWidget;
class QRadioButton;

namespace ov::setup {

class CPortsDialog : public QDialog {
    Q_OBJECT

public:
    explicit CPortsDialog(QWidget* parent);

    /// Empty when no printer is chosen.
    QString device() const;

private:
    void show_ports(const std::vector<PrinterPort>& ports);

    std::vector<PrinterPort> ports_;
    QListWidget* list_;
    QRadioButton* by_port_;
};

} // namespace ov::setup
