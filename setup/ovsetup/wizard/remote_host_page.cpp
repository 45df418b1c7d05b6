/*
 * Asks for the computer that serves the printer, by name or by address. Two radio buttons decide
 * which input is enabled, and host() reads only that one, so text left in the other does no harm.
 * validatePage() and the finished request both rely on host().
 */
#include "setup/ovsetup/wizard/remote_host_page.h"

#include "qt/address_edit.h"
#include "qt/controls.h"
#include "setup/ovsetup/dialogs/hosts_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ov::setup {

CAddPrinterWizardPage4::CAddPrinterWizardPage4()
    : by_name_(new QRadioButton(tr("Host name:"))), name_(new QLineEdit), hosts_(new QPushButton(tr("Hosts..."))),
      address_(new qt::CAddressEdit)
{
    setTitle(tr("Specify the host computer"));
    name_->setToolTip(tr("Name of the remote computer"));
    hosts_->setToolTip(tr("Click for list of hosts in the local network."));
    hosts_->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(qt::paragraph(tr("Choose the computer that the printer is installed on:")), 0, 0, 1, -1);
    grid->addWidget(by_name_, 1, 0);
    grid->addWidget(name_, 1, 1);
    grid->addWidget(hosts_, 1, 2);
    // Needs no pointer, since it is checked exactly when by_name_ is not.
    grid->addWidget(new QRadioButton(tr("IP address:")), 2, 0);
    grid->addWidget(address_, 2, 1, 1, -1);
    grid->addWidget(qt::paragraph(tr("Jobs will be sent across your network from this computer to the host computer.")),
                    3, 0, 1, -1);

    connect(by_name_, &QRadioButton::toggled, this, &CAddPrinterWizardPage4::OnHostToggled);
    connect(hosts_, &QPushButton::clicked, this, &CAddPrinterWizardPage4::OnChooseHost);
    // Must come after the connection above: the change from unchecked to checked runs
    // OnHostToggled(), which disables the address field from the start.
    by_name_->setChecked(true);
}

QString CAddPrinterWizardPage4::host() const
{
    return by_name_->isChecked() ? name_->text().trimmed() : address_->address();
}

// Only an empty answer is refused; whether the computer exists or can be reached is not tested
// here.
bool CAddPrinterWizardPage4::validatePage()
{
    return require(!host().isEmpty(), by_name_->isChecked() ? tr("Please enter a valid name for host computer.")
                                                            : tr("Please enter a valid IP-address for host computer."));
}

void CAddPrinterWizardPage4::OnHostToggled(bool by_name)
{
    name_->setEnabled(by_name);
    hosts_->setEnabled(by_name);
    address_->setDisabled(by_name);
}

void CAddPrinterWizardPage4::OnChooseHost()
{
    CHostsDialog dialog(this);
    // Cancelling, or accepting without a host, keeps the name that was typed.
    if (dialog.exec() == QDialog::Accepted && !dialog.host().isEmpty())
        name_->setText(dialog.host());
}

} // namespace ov::setup
