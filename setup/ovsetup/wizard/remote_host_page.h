// The wizard's question for the computer that serves a remote printer.
#pragma once

#include "setup/ovsetup/wizard/wizard_page.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ov::qt {
class CAddressEdit;
}

namespace ov::setup {

class CAddPrinterWizardPage4 : public CSetupWizardPage {
    Q_OBJECT

public:
    CAddPrinterWizardPage4();

    /// The name or the address, whichever is chosen; empty while it is incomplete.
    QString host() const;

    bool validatePage() override;
    int nextId() const override { return kNoPage; }

private:
    void OnHostToggled(bool by_name);
    void OnChooseHost();

    QRadioButton* by_name_;
    QLineEdit* name_;
    QPushButton* hosts_;
    qt::CAddressEdit* address_;
};

} // namespace ov::setup
