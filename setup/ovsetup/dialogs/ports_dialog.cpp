/*
 * Lists the printer ports found in the background and turns the chosen row into a device string.
 * The row number is the only link between the list and ports_, so show_ports fills both in the
 * same order.
 */
#include "setup/ovsetup/dialogs/ports_dialog.h"

#include "qt/background.h"
#include "qt/controls.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ov::setup {

CPortsDialog::CPortsDialog(QWidget* parent)
    : QDialog(parent), list_(new QListWidget), by_port_(new QRadioButton(tr("Port Name")))
{
    setWindowTitle(tr("Choose printer port"));
    by_port_->setChecked(true);
    auto* by_queue = new QRadioButton(tr("Windows Driver Name"));
    by_queue->setToolTip(tr("Print through the system's queue for this printer."));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(new QLabel(tr("Connect to printer using:")));
    layout->addWidget(by_port_);
    layout->addWidget(by_queue);
    layout->addWidget(qt::ok_cancel_buttons(*this));

    qt::run_in_background(this, list_printer_ports, [this](const auto& ports) { show_ports(ports); });
}

void CPortsDialog::show_ports(const std::vector<PrinterPort>& ports)
{
    ports_ = ports;
    for (const PrinterPort& entry : ports_)
        list_->addItem(QString("%1 @ %2").arg(entry.description, entry.port));
}

QString CPortsDialog::device() const
{
    if (list_->currentRow() < 0)
        return {};
    const PrinterPort& chosen = ports_.at(list_->currentRow());
    // The port also serves when the system queue is asked for but the printer has none, so a USB
    // entry with an empty queue gives its port under either button.
    return by_port_->isChecked() || chosen.queue.isEmpty() ? chosen.port : chosen.queue;
}

} // namespace ov::setup
