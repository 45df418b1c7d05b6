/*
 * Starts a search whenever the page is entered and shows its progress and outcome. The worker
 * reports through handleResults(), and detected_ then decides through isComplete() whether the
 * wizard can be finished. Going back cancels the search.
 */
#include "setup/ovsetup/wizard/auto_detect_page.h"

#include "qt/controls.h"
#include "qt/utf8.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace ov::setup {

CAutoDetectConnectionPage::CAutoDetectConnectionPage() : status_(qt::paragraph()), progress_(new QProgressBar)
{
    setTitle(tr("Trying to detect printer"));
    progress_->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(progress_);

    connect(&worker_, &CSNMPBroadcastWorker::resultReady, this, &CAutoDetectConnectionPage::handleResults);
}

void CAutoDetectConnectionPage::initializePage()
{
    const QString search_name = search_name_of(qt::to_qt(chosen_model().display_name));
    // An earlier visit may have found a printer, so the result is reset before show_state() makes
    // the wizard ask isComplete() again.
    detected_ = false;
    setSubTitle(tr("Searching in the local network and at the USB.."));
    show_state(tr("Wait.. Looking for %1").arg(search_name), true);
    worker_.doWork(search_name);
}

void CAutoDetectConnectionPage::cleanupPage()
{
    worker_.cancel();
}

void CAutoDetectConnectionPage::handleResults(const QString& text, bool detected)
{
    detected_ = detected;
    if (!detected)
        setSubTitle(tr("Go back to previous page in the wizard and provide a static IP-address."));
    show_state(text, false);
}

void CAutoDetectConnectionPage::show_state(const QString& text, bool searching)
{
    status_->setText(text);
    // A range from 0 to 0 makes Qt show a busy bar without a percentage; 0 to 1 with value 1 shows
    // a full one.
    progress_->setRange(0, searching ? 0 : 1);
    // An empty bar would pass for a field to type into.
    progress_->setValue(searching ? 0 : 1);
    progress_->setEnabled(searching);
    emit completeChanged();
}

} // namespace ov::setup
