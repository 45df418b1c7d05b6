// The wizard's question for the way to the printer. The model's connection kind decides which choices it shows.
#pragma once

#include "setup/ovsetup/wizard/wizard_page.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ov::qt {
class CAddressEdit;
}

namespace ov::setup {

class CAddPrinterWizardPage5 : public CSetupWizardPage {
    Q_OBJECT

public:
    CAddPrinterWizardPage5();

    /// The device field of the printer's entry; empty while the choice is incomplete.
    QString device() const;

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;

private:
    QWidget* make_port_choices();
    void list_system_printers();

    void OnConnectionToggled(bool local);
    void OnChoosePort();
    void OnHyperlinkActivated(const QString& link);

    ConnectionKind kind_ = ConnectionKind::AddressOrPort;
    QLabel* prompt_;
    QRadioButton* local_;
    QLineEdit* port_;
    QPushButton* ports_;
    QLabel* address_label_;
    qt::CAddressEdit* address_;
    QWidget* port_choices_;
    QListWidget* system_printers_;
};

} // namespace ov::setup
