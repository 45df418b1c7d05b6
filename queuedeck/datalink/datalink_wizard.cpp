/*
 * Puts the connection page and the scanning page into one wizard and adds a button for
 * instructions. The connection is handed to the first page by reference, the printer and timing to
 * the second. Each page change goes through AdjustToContent, and a click on the custom button
 * opens the popup.
 */
#include "queuedeck/datalink/datalink_wizard.h"

#include "qt/side_bar.h"
#include "queuedeck/datalink/datalink_intro_page.h"
#include "queuedeck/datalink/datalink_scan_page.h"
#include "queuedeck/datalink/instructions_popup.h"

#include <QAbstractButton>

namespace ov::queuedeck {
namespace {

constexpr QSize kSideBarSize(210, 256);
/// The popup opens beside the button, a little towards the wizard's middle.
constexpr int kPopupOffset = 100;

} // namespace

CDataLinkWizard::CDataLinkWizard(CutterConnection& connection, const QString& printer, QWidget* parent,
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
    setSideWidget(new qt::CSideBar(":/datalink/barcode_sheet.svg", kSideBarSize));
    // QWizard starts at the lowest page id and goes on to the next higher one, so the order in the
    // Page enum decides the order of the pages.
    setPage(kIntroPage, new CDataLinkIntroPage(connection));
    setPage(kScanPage, new CDataLinkScanBarcodePage({.printer = printer, .timing = timing}));
    connect(this, &QWizard::customButtonClicked, this, &CDataLinkWizard::OnInstructions);
    connect(this, &QWizard::currentIdChanged, this, &CDataLinkWizard::AdjustToContent);
}

void CDataLinkWizard::AdjustToContent()
{
    // The instructions describe work at the cutter, so their button shows only while scanning.
    button(QWizard::CustomButton1)->setVisible(currentId() == kScanPage);
    adjustSize();
}

void CDataLinkWizard::OnInstructions()
{
    CInstructionsPopup popup(this);
    const QAbstractButton* instructions = button(QWizard::CustomButton1);
    popup.move(instructions->mapToGlobal(QPoint(-kPopupOffset, 0)));
    // The nested event loop still delivers the scanning thread's queued reports, so the page
    // behind the popup stays up to date.
    popup.exec();
}

} // namespace ov::queuedeck
