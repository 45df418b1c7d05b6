/*
 * Asks for the way to the printer and turns the answer into a device string. initializePage()
 * adapts one set of controls to the model's connection kind: a list of system printers, a port or
 * an address, or automatic detection or an address. device() is the single reading of those
 * controls, and validatePage() accepts the page only if it is not empty. Only automatic detection
 * leads on to another page.
 */
#include "setup/ovsetup/wizard/connection_page.h"

#include "qt/address_edit.h"
#include "qt/background.h"
#include "qt/controls.h"
#include "setup/install/printers.h"
#include "setup/ovsetup/dialogs/ports_dialog.h"
#include "setup/ovsetup/wizard/system_printer_hint.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

namespace ov::setup {
namespace {

using enum ConnectionKind;

/// Makes the gateway look for the printer before each job.
constexpr const char* kDetectedDevice = "auto";

} // namespace

CAddPrinterWizardPage5::CAddPrinterWizardPage5()
    : prompt_(qt::paragraph()), local_(new QRadioButton), port_(new QLineEdit), ports_(new QPushButton(tr("Ports..."))),
      address_label_(new QLabel(tr("Printer's IP-address:"))), address_(new qt::CAddressEdit),
      port_choices_(make_port_choices()), system_printers_(new QListWidget)
{
    port_->setToolTip(tr("Port or driver name for printer connected by USB or FireWire."));
    ports_->setAutoDefault(false);
    system_printers_->setAlternatingRowColors(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(port_choices_, 1, Qt::AlignTop);
    layout->addWidget(system_printers_, 1);

    connect(prompt_, &QLabel::linkActivated, this, &CAddPrinterWizardPage5::OnHyperlinkActivated);
    connect(local_, &QRadioButton::toggled, this, &CAddPrinterWizardPage5::OnConnectionToggled);
    connect(ports_, &QPushButton::clicked, this, &CAddPrinterWizardPage5::OnChoosePort);
}

// Called from the constructor's initializer list, so the controls used here must be declared
// before port_choices_ in the class.
QWidget* CAddPrinterWizardPage5::make_port_choices()
{
    auto* choices = new QWidget;
    auto* grid = new QGridLayout(choices);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(local_, 0, 0);
    grid->addWidget(port_, 0, 1);
    grid->addWidget(ports_, 0, 2);
    // No pointer is kept to this button. It shares a parent with local_, so Qt lets only one of
    // them be checked, and local_ being off means the network.
    grid->addWidget(new QRadioButton(tr("Local Network")), 1, 0);
    grid->addWidget(address_label_, 2, 0);
    grid->addWidget(address_, 2, 1, 1, -1);
    return choices;
}

void CAddPrinterWizardPage5::initializePage()
{
    const PrinterModel& model = chosen_model();
    kind_ = model.connection;
    port_choices_->setVisible(kind_ != SystemPrinter);
    system_printers_->setVisible(kind_ == SystemPrinter);

    if (kind_ == SystemPrinter) {
        setTitle(tr("Choose a system printer"));
        prompt_->setText(SystemPrinterHint(model.model_code, model.size_variant));
        list_system_printers();
    } else {
        setTitle(tr("Specify how the printer is connected to this computer"));
        prompt_->setText(tr("Choose the connection type:"));
    }
    local_->setText(kind_ == Detectable ? tr("Auto detect") : tr("Local Port"));
    // For a detectable model this text is only a label in a disabled field; device() does not read
    // it.
    port_->setText(kind_ == Detectable ? tr("Ethernet or USB") : QString());
    ports_->setVisible(kind_ != Detectable);
    local_->setChecked(true);
    // setChecked() emits nothing if the button was already checked, yet the kind may have changed
    // since the last visit. The direct call brings the enabled states up to date in either case.
    OnConnectionToggled(true);
}

void CAddPrinterWizardPage5::list_system_printers()
{
    // Emptied at once, so that nothing from an earlier visit can be chosen while the query runs.
    system_printers_->clear();
    qt::run_in_background(this, GetLocalPrinterNames, [this](const QStringList& names) {
        system_printers_->clear(); // An earlier visit's answer may have come in meanwhile.
        system_printers_->addItems(names);
    });
}

QString CAddPrinterWizardPage5::device() const
{
    if (kind_ == SystemPrinter) {
        const QList<QListWidgetItem*> selected = system_printers_->selectedItems();
        return selected.isEmpty() ? QString() : selected.front()->text();
    }
    if (local_->isChecked())
        return kind_ == Detectable ? kDetectedDevice : port_->text().trimmed();
    const QString address = address_->address();
    return address.isEmpty() ? QString() : QString("%1/%2").arg(address).arg(kRawPrintPort);
}

bool CAddPrinterWizardPage5::validatePage()
{
    const bool valid = !device().isEmpty();
    if (kind_ == SystemPrinter)
        return require(valid, tr("Please choose system printer."));
    return require(valid, local_->isChecked() ? tr("Please enter a valid local port or driver name.")
                                              : tr("Please enter a valid IP-address."));
}

int CAddPrinterWizardPage5::nextId() const
{
    return kind_ == Detectable && local_->isChecked() ? kAutoDetectPage : kNoPage;
}

void CAddPrinterWizardPage5::OnConnectionToggled(bool local)
{
    address_label_->setDisabled(local);
    address_->setDisabled(local);
    port_->setEnabled(local && kind_ != Detectable);
    ports_->setEnabled(local && kind_ != Detectable);
    // A detectable model has a page to follow unless the network is chosen. Setting this also
    // makes the wizard refresh its buttons, which a mere change in what nextId() returns would not
    // do. For the other kinds nextId() already makes this the last page.
    setFinalPage(kind_ == Detectable && !local);
}

void CAddPrinterWizardPage5::OnChoosePort()
{
    CPortsDialog dialog(this);
    // If the dialog is cancelled, the port typed so far stays.
    if (dialog.exec() == QDialog::Accepted)
        port_->setText(dialog.device());
}

void CAddPrinterWizardPage5::OnHyperlinkActivated(const QString& link)
{
    // The list is read afresh when the user comes back with the driver installed.
    wizard()->back();
    QDesktopServices::openUrl(QUrl(link));
}

} // namespace ov::setup
