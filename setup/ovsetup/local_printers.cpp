/*
 * Gathers queue names, ports and known hosts for the user to choose from. Ports come from USB
 * device ids first and then from system queues, whose URIs port_of_queue shortens where it can.
 */
#include "setup/ovsetup/local_printers.h"

#include "formats/spool_hosts.h"
#include "platform/cups/queues.h"
#include "platform/usb.h"
#include "qt/utf8.h"
#include "setup/install/printers.h"

#include <QRegularExpression>
#include <QUrl>

namespace ov::setup {

using qt::to_qt;

QStringList GetLocalPrinterNames()
{
    QStringList names;
    for (const SystemPrinter& queue : list_system_printers())
        names << to_qt(queue.name);
    return names;
}

std::vector<PrinterPort> list_printer_ports()
{
    std::vector<PrinterPort> ports;
    // "MFG:X;MDL:Y 200;" yields "Y 200". Without either key captured(1) is empty, and the printer
    // is listed with an empty description.
    const QRegularExpression model_field("(?:MDL|MODEL):([^;]*)");
    for (const UsbPrinter& usb : list_usb_printers())
        ports.push_back(
            {.description = model_field.match(to_qt(usb.device_id)).captured(1), .port = to_qt(usb.port_name())});
    for (const SystemPrinter& queue : list_system_printers()) {
        const QString name = to_qt(queue.name);
        if (const QString uri = to_qt(queue.device_uri); !uri.contains("Orvalestra", Qt::CaseInsensitive))
            ports.push_back({.description = name, .port = port_of_queue(name, uri), .queue = name});
    }
    return ports;
}

QString port_of_queue(const QString& queue, const QString& device_uri)
{
    if (device_uri.startsWith("usb:"))
        return "usb";
    // An IPv6 address has colons, which ov_config cannot hold.
    if (const QUrl url(device_uri); url.scheme() == "socket" && !url.host().contains(':'))
        return QString("%1/%2").arg(url.host()).arg(url.port(kRawPrintPort));
    return queue;
}

QStringList CollectNetworkHosts()
{
    QStringList hosts;
    try {
        // Blank lines are skipped and case is ignored, so "Press" after "press" is dropped and the
        // first spelling stays.
        for (const std::string& line : read_ov_hosts())
            if (const QString host = to_qt(line).trimmed();
                !host.isEmpty() && !hosts.contains(host, Qt::CaseInsensitive))
                hosts << host;
    } catch (const std::system_error&) {
        // The file appears with the first remote printer.
    }
    return hosts;
}

} // namespace ov::setup
