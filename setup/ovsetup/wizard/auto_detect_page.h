// The wizard's search for a printer. It can be finished only when the printer was found.
#pragma once

#include "setup/ovsetup/wizard/detection_worker.h"
#include "setup/ovsetup/wizard/wizard_page.h"

class QLabel;
class QProgressBar;

namespace ov::setup {

class CAutoDetectConnectionPage : public CSetupWizardPage {
    Q_OBJECT

public:
    CAutoDetectConnectionPage();

    void initializePage() override;
    void cleanupPage() override;
    bool isComplete() const override { return detected_; }
    int nextId() const override { return kNoPage; }

private:
    void handleResults(const QString& text, bool detected);
    void show_state(const QString& text, bool searching);

    CSNMPBroadcastWorker worker_;
    bool detected_ = false;
    QLabel* status_;
    QProgressBar* progress_;
};

} // namespace ov::setup
