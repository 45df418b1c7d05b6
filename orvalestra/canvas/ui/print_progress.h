// The progress dialogs of the print jobs on their way to the print server, one for each job, on the user-interface
// thread. A job that failed keeps its dialog, with the reason, until the user closes it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>

#include <map>

class QWidget;

namespace ov::app {

class PrintProgressDialogs : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~PrintProgressDialogs() override;

    /// Shows a window-modal dialog "Printing <job>" at once and returns the number that names it; never 0.
    int Open(QWidget* parent, const QString& job_name);
    void Progress(int job, int percent);
    void Message(int job, const QString& text);
    /// The job failed: the dialog says why and stays until it is closed.
    void Failed(int job, const QString& text);
    /// The job's submission has ended: the dialog goes, unless the job failed.
    void Ended(int job);
    /// Null once the dialog has gone.
    QProgressDialog* Dialog(int job) const;
    int OpenCount() const;

    /// Cuts the dialog off from this object, hides it and deletes it later; nothing for null.
    void DeletePrintingProgressDialog(QProgressDialog* dialog);

private:
    struct Entry {
        QPointer<QProgressDialog> dialog;
        bool failed = false;
    };
    std::map<int, Entry> dialogs_;
    int next_ = 1;
};

} // namespace ov::app
