// Restores the archived job of a folder into the current printer's saved jobs.
#pragma once

#include "queuedeck/archive/job_restore.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace ov::queuedeck {

class CUnArchiveJobDlg : public QDialog {
    Q_OBJECT

public:
    CUnArchiveJobDlg(const QString& printer, QWidget* parent = nullptr);

    /// False when the folder holds no archived job.
    bool SetArchiveFolder(const QString& folder);
    void accept() override;
    /// The new job's number once it is restored.
    int restored_job() const { return restored_job_; }

private:
    void OnChooseFolder();

    QString printer_;
    std::optional<ArchivedJob> archived_;
    QLineEdit* source_;
    QLabel* status_;
    QProgressBar* progress_;
    QDialogButtonBox* buttons_;
    int restored_job_ = 0;
};

} // namespace ov::queuedeck
