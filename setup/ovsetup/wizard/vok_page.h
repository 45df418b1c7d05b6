// The wizard's questions for the name and the size of a V.O.K. printer.
#pragma once

#include "setup/ovsetup/wizard/wizard_page.h"

class QLineEdit;
class QRadioButton;

namespace ov::setup {

class CAddVokPrinterPage : public CSetupWizardPage {
    Q_OBJECT

public:
    CAddVokPrinterPage();

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override { return kNoPage; }

private:
    void propose_name();

    QLineEdit* name_;
    QRadioButton* large_;
};

} // namespace ov::setup
