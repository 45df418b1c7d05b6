// Runs DataLink cycles one after another while the wizard scans, and starts the cut job of each sheet whose job the
// cutter determined.
#pragma once

#include "queuedeck/datalink/datalink_timing.h"

#include <QString>
#include <QThread>

namespace ov::queuedeck {

struct DataLinkSettings {
    bool usb = true;
    /// The cutter's IPv4 address, for a network link.
    QString address;
    /// Whose saved jobs the barcodes name.
    QString printer;
    DataLinkTiming timing;
};

class CDataLinkThread : public QThread {
    Q_OBJECT

public:
    explicit CDataLinkThread(DataLinkSettings settings, QObject* parent = nullptr);
    /// Stops the thread and waits for it.
    ~CDataLinkThread() override;

    /// Breaks off the exchange, pause or cut job in progress; a running cut job is killed.
    void stop();

signals:
    void reportStatus(const QString& status);
    /// How the cut job of the last sheet went. Unlike the status it is not replaced while the next sheet is scanned.
    void reportSheet(const QString& outcome);

protected:
    void run() override;

private:
    void send_job(const QString& barcode);
    void report_failure(const QString& text);

    DataLinkSettings settings_;
    Interrupter stop_;
};

} // namespace ov::queuedeck
