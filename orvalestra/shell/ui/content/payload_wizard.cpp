/*
 * Runs the content wizard and the offers of sample content; an accepted choice ends in a modal
 * CPayloadDownloadDlg for that kind. Both functions that download check the server first, because
 * that dialog needs a configured one. The dialogs live on the stack, so a call returns only after
 * they have closed and the download dialog's destructor has waited for its unpacking.
 */
#include "shell/ui/content/payload_wizard.h"

#include "shell/model/content_kinds.h"
#include "shell/ui/content/choose_payload_page.h"
#include "shell/ui/content/payload_download_dialog.h"
#include "shell/ui/warning_dialog.h"

#include <QCoreApplication>

namespace ov::app {

CPayloadWizard::CPayloadWizard(QWidget* parent) : QWizard(parent)
{
    setWindowTitle(tr("Additional content wizard"));
    setWizardStyle(QWizard::MacStyle);
    setOptions(QWizard::NoBackButtonOnStartPage | QWizard::NoCancelButtonOnLastPage | QWizard::CancelButtonOnLeft);
    // The layout's custom button has no text and no task: it stays out, rather than showing as a blank button.
    setButtonLayout(
        {QWizard::Stretch, QWizard::CancelButton, QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton});
    setPage(0, new CChoosePayloadPage);
    connect(this, &QWizard::currentIdChanged, this, &CPayloadWizard::AdjustToContent);
}

void CPayloadWizard::AdjustToContent(int)
{
    adjustSize();
}

bool OfferSampleContent(int kind, QWidget* parent, SAppPreferences& preferences)
{
    // Returned before the table is consulted, so this kind is neither looked up nor asked about.
    if (kind == kContentCuttingImages)
        return true;
    const std::optional<ContentKindRow> row = ContentKindFor(kind);
    if (!row || HasContent(kind))
        return false;
    CWarningDoNotShowAgainDlg question(parent, preferences);
    question.SetMessage(QCoreApplication::translate("QObject", row->question), row->warning_kind);
    return question.exec() == 1;
}

void RunPayloadWizard(QWidget* parent, const net::ContentServer& server, QThreadPool& unpacking)
{
    if (!server.configured())
        return;
    CPayloadWizard wizard(parent);
    // The field is read while the wizard still exists. Accepting the wizard with the box unticked
    // downloads nothing.
    if (wizard.exec() != QDialog::Accepted || !wizard.field("CuttingImages").toBool())
        return;
    CPayloadDownloadDlg download(kContentCuttingImages, server, unpacking, parent);
    download.exec();
}

void OfferAndDownloadSampleContent(int kind, QWidget* parent, SAppPreferences& preferences,
                                   const net::ContentServer& server, QThreadPool& unpacking)
{
    // The server is tested first, so that no question is asked when nothing could be downloaded.
    if (!server.configured() || !OfferSampleContent(kind, parent, preferences))
        return;
    CPayloadDownloadDlg download(kind, server, unpacking, parent);
    download.exec();
}

} // namespace ov::app
