/*
 * Asks whether the cutter is on USB or at a network address, and shares the answer in two ways.
 * The constructor loads the widgets from the caller's CutterConnection, and validatePage writes
 * them back when the operator goes on. The scan page reads the same widgets through the registered
 * wizard fields.
 */
#include "queuedeck/datalink/datalink_intro_page.h"

#include "qt/address_edit.h"
#include "qt/controls.h"
#include "qt/messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ov::queuedeck {

CDataLinkIntroPage::CDataLinkIntroPage(CutterConnection& connection, QWidget* parent)
    : QWizardPage(parent), connection_(connection), usb_(new QRadioButton(tr("USB"))),
      ethernet_(new QRadioButton(tr("Ethernet"))), address_(new qt::CAddressEdit)
{
    setTitle(tr("Connect to the cutter"));
    auto* group = new QGroupBox(tr("DataLink connection for barcode scanning:"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(usb_, 0, 0);
    grid->addWidget(ethernet_, 1, 0);
    grid->addWidget(address_, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(qt::paragraph(tr("The cutter reads the barcode of each printed sheet and asks this computer "
                                       "which job to cut. Choose how the cutter is connected.")));
    layout->addWidget(group);
    layout->addStretch();

    address_->set_address(connection_.address);
    (connection_.usb ? usb_ : ethernet_)->setChecked(true);
    // The toggled signal is connected only afterwards, so the address edit gets its first enabled
    // state by this direct call.
    OnConnection(connection_.usb);
    connect(usb_, &QRadioButton::toggled, this, &CDataLinkIntroPage::OnConnection);
    registerField(kUsbField, usb_);
    // The third argument names the property that QWizard reads when the field is asked for; for
    // the radio button above, its default is checked.
    registerField(kAddressField, address_, "address");
}

void CDataLinkIntroPage::OnConnection(bool isUSBChecked)
{
    address_->setEnabled(!isUSBChecked);
}

bool CDataLinkIntroPage::validatePage()
{
    connection_.usb = usb_->isChecked();
    // With USB the stored address stays untouched, so it is offered again when a later page starts
    // from the same connection.
    if (connection_.usb)
        return true;
    if (address_->address().isEmpty()) {
        qt::show_warning(this, tr("Warning"), tr("Please provide proper IP-address "));
        return false;
    }
    connection_.address = address_->address();
    return true;
}

} // namespace ov::queuedeck
