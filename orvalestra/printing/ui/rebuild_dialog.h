// The saved jobs of the current printer, one of which the user picks to turn back into the layout. A printer of this
// computer is listed from its spool folder; one of another computer is asked of that computer's print server, and its
// jobs can be listed but not rebuilt.
#pragma once

#include "printing/model/job_rebuild_run.h"
#include "printing/model/saved_jobs.h"
#include "shell/records/program_context.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QModelIndex>

class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QTableWidget;

namespace ov::app {

class CRebuildDlg : public QDialog {
    Q_OBJECT

public:
    /// `printer` and `host` are the current printer's row of the printer table.
    CRebuildDlg(const ProgramContext& context, QString printer, QString host, RebuildTarget& target,
                QWidget* parent = nullptr);
    /// Keeps the window's place and the column widths.
    ~CRebuildDlg() override;

    bool IsLocal() const { return local_; }
    const std::vector<SavedJobRow>& Rows() const { return rows_; }
    QTableWidget& Table() const { return *table_; }
    QLabel& Preview() const { return *preview_; }
    QProgressBar& ProgressBar() const { return *progress_; }
    QDialogButtonBox& Buttons() const { return *buttons_; }
    /// Whether the listing has come back.
    bool IsListed() const { return listed_; }

    /// Not while a rebuild runs: the layout would be left half rebuilt.
    void reject() override;

public slots:
    void OnOkButton();
    void OnItemClicked(const QModelIndex& index);

signals:
    /// The table holds the jobs.
    void JobsListed();

private:
    void Listed(RemoteSavedJobs listing);
    bool HasSelectedCurrent() const;

    const ProgramContext& context_;
    QString printer_;
    QString host_;
    bool local_ = false;
    bool listed_ = false;
    /// The columns whose widths the settings hold; the others fit what they show.
    int storedColumns_ = 0;
    std::vector<SavedJobRow> rows_;
    QTableWidget* table_ = nullptr;
    QLabel* preview_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    CJobRebuild rebuild_;
    QFutureWatcher<RemoteSavedJobs> listing_;
};

/// What the main window's "Rebuild" runs: the dialog for the current printer, modal, over `parent`.
void RunRebuildDialog(const ProgramContext& context, RebuildTarget& target, QWidget* parent);

} // namespace ov::app
