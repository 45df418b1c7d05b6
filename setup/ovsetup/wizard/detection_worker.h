// Looks for a printer in the background: on the network, then on USB.
#pragma once

#include "platform/fd.h"

#include <QObject>
#include <memory>

namespace ov::setup {

/// The name under which a model answers on the network: "PRO-4000" for "Canon Pro-4000".
QString search_name_of(const QString& display_name);

class CSNMPBroadcastWorker : public QObject {
    Q_OBJECT

public:
    ~CSNMPBroadcastWorker() override { cancel(); }

    /// Replaces a search that is still running.
    void doWork(const QString& search_name);
    /// Ends the search at once; it reports nothing.
    void cancel();

signals:
    void resultReady(const QString& text, bool detected);

private:
    /// Each search has its own, so that a new one cannot revive the one before.
    std::shared_ptr<Interrupter> cancelled_;
};

} // namespace ov::setup
