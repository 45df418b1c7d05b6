// The wizard's questions for the printer's name, and whether this computer holds its queue.
#pragma once

#include "setup/ovsetup/wizard/wizard_page.h"

class QLineEdit;

namespace ov::setup {

class CAddPrinterWizardPage3 : public CSetupWizardPage {
    Q_OBJECT

public:
    CAddPrinterWizardPage3();

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;

private:
    QLineEdit* name_;
};

} // namespace ov::setup
