// The barcode wizard's second page: while it is shown, a thread answers the cutter sheet after sheet, and the page
// shows what it reports.
#pragma once

#include "queuedeck/datalink/datalink_thread.h"

#include <QWizardPage>
#include <memory>

class QLabel;

namespace ov::queuedeck {

class CDataLinkScanBarcodePage : public QWizardPage {
    Q_OBJECT

public:
    /// `settings` give the printer and the timing; the connection comes from the first page's fields.
    explicit CDataLinkScanBarcodePage(DataLinkSettings settings, QWidget* parent = nullptr);
    ~CDataLinkScanBarcodePage() override;

    void initializePage() override;
    void cleanupPage() override;
    bool validatePage() override { return true; }

    QString status() const;
    QString sheet() const;

private:
    void ShowStatus(const QString& str);
    void stop_thread();

    DataLinkSettings settings_;
    QLabel* status_;
    QLabel* sheet_;
    std::unique_ptr<CDataLinkThread> thread_;
};

} // namespace ov::queuedeck
