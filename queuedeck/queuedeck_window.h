// The queue viewer's one window: the active and saved jobs of one printer on one host, its log and a job's preview.
// It does no network work itself: every command becomes an operation of the worker, and results come back as signals.
#pragma once

#include "queuedeck/queuedeck_thread.h"
#include "queuedeck/viewer_settings.h"

#include <QCache>
#include <QMainWindow>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSplitter;
class QTextEdit;

namespace ov::queuedeck {

class CActiveJobsListView;
class CChoiceMenu;
class CDropButton;
class CFilterDlg;
class CJobEditDlg;
class CPreviewFrame;
class CReadOnlyItemModel;
class CSavedJobsListView;

class CQueuedeckWindow : public QMainWindow {
    Q_OBJECT

public:
    /// `worker` lets tests shorten the waits.
    explicit CQueuedeckWindow(WorkerSettings worker = {});
    ~CQueuedeckWindow() override;

    /// Restores the window's state and starts the worker.
    void StartUp();

    CViewerSettings& settings() { return settings_; }
    CQueuedeckThread& worker() { return *worker_; }
    const QString& current_host() const { return host_; }
    const QString& current_printer() const { return printer_; }
    /// Whether a saved job of the current printer carries cut parameters.
    bool is_cut_job(int job) const;
    CActiveJobsListView& active_view() { return *active_view_; }
    CSavedJobsListView& saved_view() { return *saved_view_; }
    CReadOnlyItemModel& model(JobListKind list) { return list == JobListKind::Active ? *active_ : *saved_; }
    CPreviewFrame& preview_frame() { return *preview_; }

    /// Shows the job's preview, and asks the worker for it when it is not at hand.
    void ShowPreview(int job);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_panes();
    void build_menus();
    void connect_worker();

    void SlotToChangePrinter(const QString& host, const QString& printer);
    void SlotToUpdateList(const QString& host, const QString& printer, int list, const QVector<JobRow>& rows);
    void SlotToStorePreview(const QString& host, const QString& printer, int job, const QImage& preview);
    void SlotToDisplayLog(const QString& log);
    void SlotToUpdateStatusText(const QString& text);
    void SlotToDisplayError(const QString& text);
    void OnHostChange(int index);
    void OnPrinterChange(int index, const QString& printer);
    void OnPausePrinting(bool pause);
    void OnKillJob();
    void OnUseFilterCheckBox(bool use);
    void OnDeleteButton();
    void OnScissorsButton();
    void OnBarcodeButton();
    void OnArchive(const std::vector<int>& jobs);
    void OnRestore();
    void OnSaveCutJob(int job);
    void OnEdit(int job);
    void clear_preview();
    std::vector<int> cut_jobs_among(const std::vector<int>& jobs) const;

    CViewerSettings settings_;
    std::unique_ptr<CQueuedeckThread> worker_;
    QString host_;
    QString printer_;
    QCache<int, QImage> previews_{100};
    int preview_job_ = -1;
    bool closing_ = false;

    CChoiceMenu* hosts_menu_ = nullptr;
    CChoiceMenu* printers_menu_ = nullptr;
    QAction* pause_ = nullptr;
    QSplitter* splitter_ = nullptr;
    CReadOnlyItemModel* active_ = nullptr;
    CReadOnlyItemModel* saved_ = nullptr;
    QSortFilterProxyModel* filter_proxy_ = nullptr;
    CFilterDlg* filter_dialog_ = nullptr;
    CJobEditDlg* editor_ = nullptr;
    CActiveJobsListView* active_view_ = nullptr;
    CSavedJobsListView* saved_view_ = nullptr;
    QTextEdit* log_ = nullptr;
    CPreviewFrame* preview_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QCheckBox* use_filter_ = nullptr;
    CDropButton* delete_ = nullptr;
    CDropButton* scissors_ = nullptr;
    QPushButton* barcode_ = nullptr;
};

} // namespace ov::queuedeck
