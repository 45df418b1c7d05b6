#include "canvas/ui/print_progress.h"

#include <QCoreApplication>

namespace ov::app {

PrintProgressDialogs::~PrintProgressDialogs()
{
    for (auto& [job, entry] : dialogs_)
        delete entry.dialog.data();
}

int PrintProgressDialogs::Open(QWidget* parent, const QString& job_name)
{
    auto* dialog = new QProgressDialog(parent);
    dialog->setCancelButton(nullptr);
    dialog->setWindowTitle(QCoreApplication::translate("Cv10RegionsScene", "Printing %1").arg(job_name));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setLabelText(QCoreApplication::translate("Cv10RegionsScene", "Sending job to the queue.."));
    dialog->setRange(0, 100);
    dialog->setMinimumDuration(0);
    // The dialog stays until the job's submission has ended; reaching 100 must not close it.
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setValue(0);
    dialog->show();
    const int job = next_++;
    dialogs_[job] = {dialog, false};
    return job;
}

void PrintProgressDialogs::Progress(int job, int percent)
{
    if (QProgressDialog* dialog = Dialog(job); dialog && !dialogs_[job].failed)
        dialog->setValue(percent);
}

void PrintProgressDialogs::Message(int job, const QString& text)
{
    if (QProgressDialog* dialog = Dialog(job); dialog && !dialogs_[job].failed)
        dialog->setLabelText(text);
}

void PrintProgressDialogs::Failed(int job, const QString& text)
{
    QProgressDialog* dialog = Dialog(job);
    if (!dialog)
        return;
    Entry& entry = dialogs_[job];
    if (entry.failed) {
        dialog->setLabelText(dialog->labelText() + QLatin1Char('\n') + text);
        return;
    }
    entry.failed = true;
    dialog->setLabelText(text);
    dialog->setCancelButtonText(QCoreApplication::translate("Cv10RegionsScene", "Close"));
    connect(dialog, &QProgressDialog::canceled, this, [this, job] {
        const auto found = dialogs_.find(job);
        if (found == dialogs_.end())
            return;
        DeletePrintingProgressDialog(found->second.dialog);
        dialogs_.erase(found);
    });
}

void PrintProgressDialogs::Ended(int job)
{
    const auto found = dialogs_.find(job);
    if (found == dialogs_.end() || found->second.failed)
        return;
    DeletePrintingProgressDialog(found->second.dialog);
    dialogs_.erase(found);
}

QProgressDialog* PrintProgressDialogs::Dialog(int job) const
{
    const auto found = dialogs_.find(job);
    return found == dialogs_.end() ? nullptr : found->second.dialog.data();
}

int PrintProgressDialogs::OpenCount() const
{
    int open = 0;
    for (const auto& [job, entry] : dialogs_)
        open += entry.dialog ? 1 : 0;
    return open;
}

void PrintProgressDialogs::DeletePrintingProgressDialog(QProgressDialog* dialog)
{
    if (!dialog)
        return;
    // Only this object's own connections go: Qt keeps books on a widget through its own connections to it, and a
    // widget cut off from all of them leaves those books pointing at it once it has gone.
    QObject::disconnect(dialog, nullptr, this, nullptr);
    dialog->hide();
    dialog->deleteLater();
}

} // namespace ov::app
