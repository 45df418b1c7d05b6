// What the wizard offers to choose from: this computer's printers and ports, and the hosts that it knows.
// These may take their time, so windows call them in the background.
#pragma once

#include <QStringList>
#include <vector>

namespace ov::setup {

struct PrinterPort {
    QString description;
    QString port;
    /// Empty for a printer that the system has no queue for.
    QString queue;
};

/// The system's print queues.
QStringList GetLocalPrinterNames();
/// The printers on USB, then the system's queues, except those that lead back to Orvalestra.
std::vector<PrinterPort> list_printer_ports();
/// The port behind a queue: "ADDRESS/PORT" for a raw socket, "usb" for USB. Any other is reached through the queue.
QString port_of_queue(const QString& queue, const QString& device_uri);

/// The hosts of the remote printers installed so far, each once.
QStringList CollectNetworkHosts();

} // namespace ov::setup
