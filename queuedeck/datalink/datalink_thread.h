// Runs DataLink cycles one after another while the wizard scans, and starts the cut job of each sheet whose job the
// cutter determined.
#pragma once

#include "queuedeck/datalink/datalink_server.h"

#include <QThread>

namespace ov::queuedeck {

struct DataLinkSettings {
    bool usb = true;
    QString address;
    /// Whose saved jobs the barcodes name.
    QString printer;
    DataLinkTiming timing;
    Duration pause_between_cycles = std::chrono::seconds(2);
};

class CDataLinkThread : public QThread {
    Q_OBJECT

public:
    explicit CDataLinkThread(DataLinkSettings settings, QObject* parent = nullptr);
    /// Breaks off the exchange or the wait in progress and waits for the thread.
    ~CDataLinkThread() override;

    void stop();

signals:
    void reportStatus(const QString& status);

protected:
    void run() override;

private:
    void send_job(const QString& barcode);

    DataLinkSettings settings_;
    Interrupter stop_;
};

} // namespace ov::queuedeck
