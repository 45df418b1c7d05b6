#include "queuedeck/datalink/datalink_wizard.h"

#include "qt/address_edit.h"
#include "qt/controls.h"
#include "qt/messages.h"
#include "qt/side_bar.h"
#include "queuedeck/viewer_settings.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ov::queuedeck {

CDataLinkIntroPage::CDataLinkIntroPage(CViewerSettings& settings, QWidget* parent)
    : QWizardPage(parent), settings_(settings), usb_(new QRadioButton(tr("USB"))),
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
    layout->addWidget(group);
    layout->addStretch();

    address_->set_address(settings_.cutter_address);
    (settings_.cutter_on_usb ? usb_ : ethernet_)->setChecked(true);
    OnConnection(settings_.cutter_on_usb);
    connect(usb_, &QRadioButton::toggled, this, &CDataLinkIntroPage::OnConnection);
    registerField("USB Connection", usb_);
    registerField("IP address", address_, "address");
}

void CDataLinkIntroPage::OnConnection(bool isUSBChecked)
{
    address_->setEnabled(!isUSBChecked);
}

bool CDataLinkIntroPage::validatePage()
{
    settings_.cutter_on_usb = usb_->isChecked();
    if (settings_.cutter_on_usb)
        return true;
    if (address_->address().isEmpty()) {
        qt::show_warning(this, tr("Warning"), tr("Please provide proper IP-address "));
        return false;
    }
    settings_.cutter_address = address_->address();
    return true;
}

CDataLinkScanBarcodePage::CDataLinkScanBarcodePage(QString printer, DataLinkTiming timing, QWidget* parent)
    : QWizardPage(parent), printer_(std::move(printer)), timing_(timing), status_(qt::paragraph())
{
    setTitle(tr("Scan the barcode"));
    status_->setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addStretch();
}

CDataLinkScanBarcodePage::~CDataLinkScanBarcodePage()
{
    stop_thread();
}

QString CDataLinkScanBarcodePage::status() const
{
    return status_->text();
}

void CDataLinkScanBarcodePage::initializePage()
{
    stop_thread();
    thread_ = std::make_unique<CDataLinkThread>(DataLinkSettings{.usb = field("USB Connection").toBool(),
                                                                 .address = field("IP address").toString(),
                                                                 .printer = printer_,
                                                                 .timing = timing_});
    connect(thread_.get(), &CDataLinkThread::reportStatus, this, &CDataLinkScanBarcodePage::ShowStatus);
    thread_->start();
}

void CDataLinkScanBarcodePage::cleanupPage()
{
    stop_thread();
    QWizardPage::cleanupPage();
}

void CDataLinkScanBarcodePage::stop_thread()
{
    thread_.reset();
}

void CDataLinkScanBarcodePage::ShowStatus(const QString& str)
{
    status_->setText(str);
}

CInstructionsPopup::CInstructionsPopup(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Cutter Instructions"));
    auto* group = new QGroupBox;
    auto* group_layout = new QVBoxLayout(group);
    QLabel* text = qt::paragraph(
        tr("<p><b>Load Page to be cut, barcode should be on the right when facing the front of the  cutter.</b></p>"
           "<p>When Cutter displays Ready on the front panel, select the <b>Menu</b> button.</p><p>Select the "
           "<b>Right</b> Arrow for DataLink.</p><p>Select <b>3</b> for Barcode Cut.</p><p>Select <b>1</b> for "
           "Standard Barcode.</p><p>When the menu appears to position the head, just select the Enter button on the "
           "cutter and the process will be initiated.</p><p>Repeat above for each sheet to be cut. When finished "
           "cutting all jobs you can choose <b>Done</b> in the Spooler to end the Datalink process.</p>"));
    text->setTextFormat(Qt::RichText);
    text->setMinimumWidth(420);
    group_layout->addWidget(text);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
}

CDataLinkWizard::CDataLinkWizard(CViewerSettings& settings, const QString& printer, QWidget* parent,
                                 DataLinkTiming timing)
    : QWizard(parent)
{
    setWindowTitle(tr("Graphtec DataLink Server wizard"));
    setWizardStyle(QWizard::MacStyle);
    setOptions(QWizard::NoBackButtonOnStartPage | QWizard::NoCancelButtonOnLastPage | QWizard::HaveCustomButton1 |
               QWizard::CancelButtonOnLeft);
    setButtonText(QWizard::CustomButton1, tr("Instructions"));
    setButtonLayout({QWizard::Stretch, QWizard::CustomButton1, QWizard::CancelButton, QWizard::BackButton,
                     QWizard::NextButton, QWizard::FinishButton});
    setSideWidget(new qt::CSideBar(":/cutter_side.svg", {210, 256}));
    setPage(kIntroPage, new CDataLinkIntroPage(settings));
    setPage(kScanPage, new CDataLinkScanBarcodePage(printer, timing));
    connect(this, &QWizard::customButtonClicked, this, &CDataLinkWizard::OnInstructions);
    connect(this, &QWizard::currentIdChanged, this, &CDataLinkWizard::AdjustToContent);
    AdjustToContent();
}

void CDataLinkWizard::AdjustToContent()
{
    button(QWizard::CustomButton1)->setVisible(currentId() == kScanPage);
    adjustSize();
}

void CDataLinkWizard::OnInstructions()
{
    CInstructionsPopup popup(this);
    QAbstractButton* instructions = button(QWizard::CustomButton1);
    popup.move(instructions->mapToGlobal(QPoint(-100, 0)));
    popup.exec();
}

} // namespace ov::queuedeck
