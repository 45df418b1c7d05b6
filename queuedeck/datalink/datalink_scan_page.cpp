/*
 * Runs a CDataLinkThread while the operator is on the page and shows its two kinds of report in
 * two labels. Entering the page builds the thread's settings from the stored ones and the first
 * page's fields, then starts it. Going back or destroying the page stops it.
 */
#include "queuedeck/datalink/datalink_scan_page.h"

#include "qt/controls.h"
#include "queuedeck/datalink/datalink_intro_page.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace ov::queuedeck {

CDataLinkScanBarcodePage::CDataLinkScanBarcodePage(DataLinkSettings settings, QWidget* parent)
    : QWizardPage(parent), settings_(std::move(settings)), status_(qt::paragraph()), sheet_(qt::paragraph())
{
    setTitle(tr("Scan the barcode"));
    setSubTitle(tr("Load the printed sheets one after another. This page answers the cutter until it is closed."));
    // Wide enough for the longest status, so that the page does not change its size while it scans.
    status_->setMinimumWidth(status_->fontMetrics().horizontalAdvance(
        tr("Recovering after communication error. Reestablishing connection.")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addSpacing(status_->fontMetrics().height());
    layout->addWidget(sheet_);
    layout->addStretch();
}

// Closing the wizard does not call cleanupPage, so a thread that is still scanning then is ended
// here.
CDataLinkScanBarcodePage::~CDataLinkScanBarcodePage()
{
    stop_thread();
}

QString CDataLinkScanBarcodePage::status() const
{
    return status_->text();
}

QString CDataLinkScanBarcodePage::sheet() const
{
    return sheet_->text();
}

void CDataLinkScanBarcodePage::initializePage()
{
    stop_thread();
    status_->clear();
    sheet_->clear();
    DataLinkSettings settings = settings_;
    // Read on each entry, so that a connection changed after going back is used by the next
    // thread.
    settings.usb = field(CDataLinkIntroPage::kUsbField).toBool();
    settings.address = field(CDataLinkIntroPage::kAddressField).toString();
    thread_ = std::make_unique<CDataLinkThread>(settings);
    // The reports are emitted on the worker thread. The receivers live in the GUI thread, so the
    // automatic connection queues each call and the labels are touched only there.
    connect(thread_.get(), &CDataLinkThread::reportStatus, this, &CDataLinkScanBarcodePage::ShowStatus);
    connect(thread_.get(), &CDataLinkThread::reportSheet, sheet_, &QLabel::setText);
    thread_->start();
}

// QWizard calls this for the Back button. The GUI thread waits here until run has returned.
void CDataLinkScanBarcodePage::cleanupPage()
{
    stop_thread();
    QWizardPage::cleanupPage();
}

void CDataLinkScanBarcodePage::stop_thread()
{
    // The destructor stops the thread and waits for it; reports still queued go with it.
    thread_.reset();
}

void CDataLinkScanBarcodePage::ShowStatus(const QString& str)
{
    status_->setText(str);
}

} // namespace ov::queuedeck
