// The wizard of the barcode workflow: how the cutter is connected, then scanning sheet after sheet until it is
// closed. The queue viewer runs it modally for its current printer.
#pragma once

#include "queuedeck/datalink/cutter_connection.h"
#include "queuedeck/datalink/datalink_timing.h"

#include <QWizard>

namespace ov::queuedeck {

class CDataLinkWizard : public QWizard {
    Q_OBJECT

public:
    enum Page { kIntroPage, kScanPage };

    /// `connection` is read when the wizard opens and holds the operator's choice once the first page is left.
    CDataLinkWizard(CutterConnection& connection, const QString& printer, QWidget* parent = nullptr,
                    DataLinkTiming timing = {});

private:
    void OnInstructions();
    void AdjustToContent();
};

} // namespace ov::queuedeck
