/*
 * Builds the main window and ties together the views and buttons, the two job models and the
 * worker. User actions on jobs or the queue are queued as operations on worker_, and the models
 * change only in SlotToUpdateList and SlotToChangePrinter, so a list shows what was last reported
 * and not what was just asked for. host_ and printer_ are the shared key: lists and previews that
 * name another pair are dropped. The constructor builds panes and menus before it connects the
 * worker, and the worker's thread starts only in StartUp.
 */
#include "queuedeck/queuedeck_window.h"

#include "platform/paths.h"
#include "qt/controls.h"
#include "qt/messages.h"
#include "qt/utf8.h"
#include "qt/window_state.h"
#include "queuedeck/active_jobs_view.h"
#include "queuedeck/archive/archive_dialog.h"
#include "queuedeck/archive/restore_dialog.h"
#include "queuedeck/choice_menu.h"
#include "queuedeck/datalink/datalink_wizard.h"
#include "queuedeck/drop_button.h"
#include "queuedeck/filter_dialog.h"
#include "queuedeck/job_edit_dialog.h"
#include "queuedeck/log_lines.h"
#include "queuedeck/preview_frame.h"
#include "queuedeck/read_only_item_model.h"
#include "queuedeck/removable_volumes.h"
#include "queuedeck/save_cut_job_wizard.h"
#include "queuedeck/saved_jobs_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ov::queuedeck {
namespace {

// These three are keys in the settings store, read in StartUp and written in closeEvent. Renaming
// one makes the user's saved layout unreachable.
constexpr const char* kActiveWidths = "CurrentJobsWidthArray";
constexpr const char* kSavedWidths = "SavedJobsWidthArray";
constexpr const char* kSplitterKey = "MainWindowSplitter";
// Searched for in the worker's status text to learn whether the queue is paused, so it has to
// match that text exactly and is not translated.
constexpr const char* kPausedText = "Status: Queue is paused: ";

// The layout makes content a child of the group. The group itself has no parent until the caller
// puts it in a splitter, which then owns it.
QGroupBox* group_of(const QString& title, QWidget* content)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(content);
    return group;
}

} // namespace

CQueuedeckWindow::CQueuedeckWindow(WorkerSettings worker)
{
    // The worker starts out with the host and printer kept from the last session, so settings_
    // must be constructed first; it is declared before worker_.
    worker.last_host = settings_.CurrentHost();
    worker.last_printer = settings_.CurrentPrinter();
    worker_ = std::make_unique<CQueuedeckThread>(std::move(worker));
    setWindowTitle(tr("Queuedeck"));
    setMinimumSize(512, 512);
    resize(800, 600);
    build_panes();
    build_menus();
    // Comes last because the connections need their receivers: hosts_menu_, printers_menu_ and
    // progress_ are null until the two build steps have run, and a connection to null is not made.
    connect_worker();
}

CQueuedeckWindow::~CQueuedeckWindow()
{
    // Breaks off the request in progress, so that closing never waits for a silent host.
    worker_.reset();
}

void CQueuedeckWindow::build_panes()
{
    // The saved view sits on this proxy, while the active view reads its model directly. Row
    // numbers of the saved view are therefore not row numbers of saved_, and jobs are passed
    // around by job number instead.
    filter_proxy_ = new QSortFilterProxyModel(this);
    filter_proxy_->setDynamicSortFilter(true);
    active_ = new CReadOnlyItemModel(false, this);
    saved_ = new CReadOnlyItemModel(true, this);
    filter_proxy_->setSourceModel(saved_);

    active_view_ = new CActiveJobsListView;
    active_view_->setModel(active_);
    saved_view_ = new CSavedJobsListView;
    saved_view_->setModel(filter_proxy_);
    saved_view_->sortByColumn(CReadOnlyItemModel::JobColumn, Qt::AscendingOrder);
    // The test looks the job up in saved_, not in the proxy, so the answer does not depend on what
    // the filter hides.
    saved_view_->set_cut_test([this](int job) { return is_cut_job(job); });

    use_filter_ = new QCheckBox(tr("Use filter"));
    delete_ = new CDropButton(":/trash_closed.svg", ":/trash_open.svg", tr("Delete selected jobs"));
    scissors_ = new CDropButton(":/scissors.svg", {}, tr("Send Kerfane job to GraphTec cutter"));
    barcode_ = new QPushButton;
    barcode_->setFixedHeight(48);
    barcode_->setIcon(QIcon(":/barcode.svg"));
    barcode_->setIconSize({120, 40});
    barcode_->setFlat(true);
    barcode_->setAcceptDrops(false);
    barcode_->setToolTip(tr("Scan Kerfane barcode with GraphTec cutter"));

    auto* saved_group = new QGroupBox(tr("Saved Jobs:"));
    auto* saved_layout = new QGridLayout(saved_group);
    saved_layout->addWidget(saved_view_, 0, 0, 1, 6);
    saved_layout->addWidget(use_filter_, 1, 0, Qt::AlignLeft);
    saved_layout->addWidget(scissors_, 1, 1, Qt::AlignRight);
    saved_layout->addWidget(barcode_, 1, 2, Qt::AlignRight);
    saved_layout->addWidget(delete_, 1, 3, Qt::AlignRight);
    // Only column 1 stretches. The scissors sit at its right edge, so spare width opens up between
    // the check box and the three buttons.
    saved_layout->setColumnStretch(1, 100);

    status_ = new QLabel;
    status_->setMinimumWidth(256);
    progress_ = new QProgressBar;
    progress_->setRange(0, 100);
    progress_->setFixedWidth(192);
    statusBar()->addPermanentWidget(status_, 10);
    statusBar()->addPermanentWidget(progress_);

    log_ = new QTextEdit;
    log_->setReadOnly(true);
    log_->setLineWrapMode(QTextEdit::NoWrap);
    log_->setAcceptRichText(false);
    QFont font = log_->font();
    font.setPointSize(10);
    log_->setFont(font);
    preview_ = new CPreviewFrame;

    auto* left = new QSplitter(Qt::Vertical);
    left->addWidget(group_of(tr("Active Jobs:"), active_view_));
    left->addWidget(saved_group);
    left->setStretchFactor(1, 2);
    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(group_of(tr("Log:"), log_));
    right->addWidget(group_of(tr("Preview:"), preview_));
    splitter_ = new QSplitter;
    splitter_->addWidget(left);
    splitter_->addWidget(right);
    splitter_->setStretchFactor(0, 3);
    splitter_->setStretchFactor(1, 2);
    setCentralWidget(splitter_);

    filter_dialog_ = new CFilterDlg(this);
    // setFilterRegularExpression also has an overload that takes a string; qOverload picks the one
    // that fits the signal.
    connect(filter_dialog_, &CFilterDlg::SignalFilterRegExpChanged, filter_proxy_,
            qOverload<const QRegularExpression&>(&QSortFilterProxyModel::setFilterRegularExpression));
    connect(filter_dialog_, &CFilterDlg::SignalSortingColumnChanged, filter_proxy_,
            &QSortFilterProxyModel::setFilterKeyColumn);
    connect(filter_dialog_, &CFilterDlg::SignalCaseSensitivityChanged, this, [this](bool case_sensitive) {
        filter_proxy_->setSortCaseSensitivity(case_sensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    });
    // Closing the dialog unchecks the box, and the toggled signal then leads to
    // OnUseFilterCheckBox, which removes the filter. Unchecking a box that is already unchecked
    // emits nothing, so the two cannot chase each other.
    connect(filter_dialog_, &CFilterDlg::SignalDlgClosed, use_filter_, [this] { use_filter_->setChecked(false); });
    connect(use_filter_, &QCheckBox::toggled, this, &CQueuedeckWindow::OnUseFilterCheckBox);

    connect(delete_, &QPushButton::clicked, this, &CQueuedeckWindow::OnDeleteButton);
    // A drop brings its own job numbers and ignores the selection, unlike a click, which goes
    // through OnDeleteButton. The preview is emptied first, since it may show one of the jobs
    // being deleted.
    connect(delete_, &CDropButton::SignalJobsDropped, this, [this](const std::vector<int>& jobs) {
        clear_preview();
        worker_->QueueOperation(op::DeleteSaved{jobs});
    });
    connect(scissors_, &QPushButton::clicked, this, &CQueuedeckWindow::OnScissorsButton);
    // Jobs without cuts are left out: if 4, 7 and 9 are dropped and only 7 has cuts, the operation
    // carries just 7.
    connect(scissors_, &CDropButton::SignalJobsDropped, this,
            [this](const std::vector<int>& jobs) { worker_->QueueOperation(op::CutJobs{cut_jobs_among(jobs)}); });
    connect(barcode_, &QPushButton::clicked, this, &CQueuedeckWindow::OnBarcodeButton);

    // The casts give both list elements one type; a braced list of two different pointer types
    // could not be deduced.
    for (CJobListView* view : {static_cast<CJobListView*>(active_view_), static_cast<CJobListView*>(saved_view_)})
        connect(view, &CJobListView::SignalJobChosen, this, &CQueuedeckWindow::ShowPreview);
    // The view only reports the wanted moves. The rows stay as they are until the worker sends a
    // new list.
    connect(active_view_, &CActiveJobsListView::SignalToMoveJobs, this,
            [this](const std::vector<JobMove>& moves) { worker_->QueueOperation(op::MoveJobs{moves}); });
    connect(active_view_, &CActiveJobsListView::SignalToResubmit, this,
            [this](const std::vector<int>& jobs, int start) {
                worker_->QueueOperation(op::Resubmit{jobs, start});
            });
    connect(saved_view_, &CSavedJobsListView::SignalToRemoveToSaved, this,
            [this](const std::vector<int>& jobs) { worker_->QueueOperation(op::RemoveToSaved{jobs}); });
    connect(saved_view_, &CSavedJobsListView::SignalToArchive, this, &CQueuedeckWindow::OnArchive);
    connect(saved_view_, &CSavedJobsListView::SignalToRestore, this, &CQueuedeckWindow::OnRestore);
    connect(saved_view_, &CSavedJobsListView::SignalToSaveCutJob, this, &CQueuedeckWindow::OnSaveCutJob);
    connect(saved_view_, &CSavedJobsListView::SignalToEdit, this, &CQueuedeckWindow::OnEdit);
}

void CQueuedeckWindow::build_menus()
{
    hosts_menu_ = new CChoiceMenu(*menuBar(), tr("Computers"));
    printers_menu_ = new CChoiceMenu(*menuBar(), tr("Printers"));
    connect(hosts_menu_, &CChoiceMenu::SignalChosen, this, [this](int index) { OnHostChange(index); });
    connect(printers_menu_, &CChoiceMenu::SignalChosen, this, &CQueuedeckWindow::OnPrinterChange);
    QMenu* queue = menuBar()->addMenu(tr("Queue"));
    QMenu* help = menuBar()->addMenu(tr("&Help"));

    pause_ = queue->addAction(tr("Pause Printing Queue"));
    pause_->setCheckable(true);
    // toggled also fires when code changes the check mark, not only on a click.
    // SlotToUpdateStatusText therefore blocks this action's signals while it sets the mark.
    connect(pause_, &QAction::toggled, this, &CQueuedeckWindow::OnPausePrinting);
    connect(queue->addAction(tr("Force Quit Current Job")), &QAction::triggered, this, &CQueuedeckWindow::OnKillJob);

    connect(help->addAction(tr("&About")), &QAction::triggered, this, [this] {
        qt::show_about(this, tr("Queuedeck"),
                       tr("Watches and controls the print queues of every computer, archives saved jobs and runs "
                          "print-and-cut with a cutter."));
    });
    connect(help->addAction(tr("Open Orvalestra Users Manual")), &QAction::triggered, this, [this] {
        // Decided at the time of the click from the printer then shown. A name such as "Vok1"
        // opens the first manual; every other name, and no printer at all, opens the second.
        const bool vok = printer_.startsWith("vok", Qt::CaseInsensitive);
        qt::open_document(this, program_folder() / (vok ? "VOK_Manual.pdf" : "Tarsh_Manual.pdf"));
    });
    connect(help->addAction(tr("Open Orvalestra Troubleshooting Guide")), &QAction::triggered, this,
            [this] { qt::open_document(this, program_folder() / "Orvalestra_Troubleshooting_Windows.pdf"); });
}

void CQueuedeckWindow::connect_worker()
{
    // The receivers live on the GUI thread, so a signal emitted from the worker's own thread is
    // queued and its slot runs here, where widgets may be touched. Lambdas need `this` as their
    // context object for the same reason.
    CQueuedeckThread* worker = worker_.get();
    connect(worker, &CQueuedeckThread::SignalToUpdateHostsMenu, hosts_menu_, &CChoiceMenu::set_entries);
    connect(worker, &CQueuedeckThread::SignalToUpdatePrintersMenu, printers_menu_, &CChoiceMenu::set_entries);
    // A host that could not be reached leaves the old one checked; at the start there is none.
    connect(worker, &CQueuedeckThread::SignalToRevertHost, hosts_menu_, &CChoiceMenu::check);
    connect(worker, &CQueuedeckThread::SignalToChangePrinter, this, &CQueuedeckWindow::SlotToChangePrinter);
    // The host is stored when the worker reports it, not in OnHostChange, so merely choosing a
    // host does not replace the remembered one.
    connect(worker, &CQueuedeckThread::SignalToStoreHost, this,
            [this](const QString& host) { settings_.SetCurrentHost(host); });
    connect(worker, &CQueuedeckThread::SignalToDisplayError, this, &CQueuedeckWindow::SlotToDisplayError);
    connect(worker, &CQueuedeckThread::SignalToUpdateLog, this, &CQueuedeckWindow::SlotToDisplayLog);
    connect(worker, &CQueuedeckThread::SignalToUpdateStatusText, this, &CQueuedeckWindow::SlotToUpdateStatusText);
    connect(worker, &CQueuedeckThread::SignalToUpdatePercentage, progress_, &QProgressBar::setValue);
    connect(worker, &CQueuedeckThread::SignalToUpdateWindowHeader, this, &QWidget::setWindowTitle);
    connect(worker, &CQueuedeckThread::SignalToUpdateList, this, &CQueuedeckWindow::SlotToUpdateList);
    connect(worker, &CQueuedeckThread::SignalToStorePreview, this, &CQueuedeckWindow::SlotToStorePreview);
}

void CQueuedeckWindow::StartUp()
{
    QSettings& store = settings_.store();
    qt::RestoreWindowGeometry(store, qt::kMainWindowGroup, *this, qt::roomy_window_size());
    // Without a saved state, as on the first run, the splitter keeps the proportions set in
    // build_panes.
    if (const QByteArray state = store.value(kSplitterKey).toByteArray(); !state.isEmpty())
        splitter_->restoreState(state);
    qt::ReadColumnWidths(store, kActiveWidths, *active_view_->header());
    qt::ReadColumnWidths(store, kSavedWidths, *saved_view_->header());
    // The worker starts after the layout is restored, so the stored widths and sizes are in place
    // before the first results are shown.
    worker_->start();
    worker_->QueueOperation(op::Start{});
}

void CQueuedeckWindow::closeEvent(QCloseEvent* event)
{
    // processEvents below can deliver another close event while this one still waits. The flag is
    // set before the wait, so the nested call skips the block and neither queues a second Quit nor
    // saves twice.
    if (!closing_) {
        closing_ = true;
        worker_->QueueOperation(op::Quit{});
        // The worker says goodbye to the server unless that takes long: a silent host is not waited for.
        QElapsedTimer waited;
        waited.start();
        // Events are handled during the wait so that signals queued by the worker still reach
        // their slots. The loop ends as soon as nothing is pending, or after about a second.
        while (worker_->has_pending_operations() && waited.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QSettings& store = settings_.store();
        qt::WriteColumnWidths(store, kActiveWidths, *active_view_->header());
        qt::WriteColumnWidths(store, kSavedWidths, *saved_view_->header());
        qt::SaveWindowGeometry(store, qt::kMainWindowGroup, *this);
        store.setValue(kSplitterKey, splitter_->saveState());
        filter_dialog_->hide();
    }
    event->accept();
}

// With -1 as the wanted job, a preview that arrives later is still cached by SlotToStorePreview
// but no longer put on screen.
void CQueuedeckWindow::clear_preview()
{
    preview_job_ = -1;
    preview_->set_image({});
}

void CQueuedeckWindow::SlotToChangePrinter(const QString& host, const QString& printer)
{
    // The previews and cut marks are of jobs of another printer, whose numbers mean other jobs here.
    previews_.clear();
    clear_preview();
    // Set before any list of the new printer is handled, because SlotToUpdateList drops rows whose
    // host and printer differ from these two.
    host_ = host;
    printer_ = printer;
    active_->set_rows({});
    saved_->set_rows({});
    saved_view_->set_local(is_local_host(host));
    // An empty name means that no printer is shown. The stored printer is then left alone, so the
    // last real choice is remembered, and the log, status and progress of the old printer are
    // wiped.
    if (!printer.isEmpty()) {
        settings_.SetCurrentPrinter(printer);
        printers_menu_->check(printer);
    } else {
        log_->clear();
        status_->clear();
        progress_->setValue(0);
    }
}

void CQueuedeckWindow::SlotToUpdateList(const QString& host, const QString& printer, int list,
                                        const QVector<JobRow>& rows)
{
    // A list sent before a switch can arrive after it. Its job numbers belong to another queue, so
    // it is ignored.
    if (host != host_ || printer != printer_)
        return;
    CJobListView* view = list == static_cast<int>(JobListKind::Active) ? static_cast<CJobListView*>(active_view_)
                                                                       : static_cast<CJobListView*>(saved_view_);
    // set_rows resets the model, which makes the view forget its selection and current row. They
    // are noted as job numbers, not rows: if job 12 moves from row 3 to row 2, it is still the one
    // selected afterwards.
    const std::vector<int> selected = view->selected_jobs();
    const int current = view->job_of(view->currentIndex());
    const int scrolled = view->verticalScrollBar()->value();
    model(static_cast<JobListKind>(list)).set_rows(rows);
    view->select_jobs(selected);
    view->restore_current(current);
    // Restored last, so that any scrolling caused by setting the current row does not stick.
    view->verticalScrollBar()->setValue(scrolled);
}

// A job that is not in the saved list gives false, including every job in the moment after a
// printer change, when the list is empty.
bool CQueuedeckWindow::is_cut_job(int job) const
{
    const std::optional<int> row = saved_->row_of_job(job);
    return row && saved_->rows()[*row].cuts;
}

std::vector<int> CQueuedeckWindow::cut_jobs_among(const std::vector<int>& jobs) const
{
    std::vector<int> cut;
    for (const int job : jobs)
        if (is_cut_job(job))
            cut.push_back(job);
    return cut;
}

void CQueuedeckWindow::ShowPreview(int job)
{
    // Noted before the cache is asked, since SlotToStorePreview compares against it: if the user
    // picks job 5 and then job 8, a late image of 5 is cached but does not replace that of 8.
    preview_job_ = job;
    if (const QImage* cached = previews_.object(job)) {
        preview_->set_image(*cached);
        return;
    }
    // The frame is emptied while the image is fetched, so the previous job's picture is never
    // shown for this one.
    preview_->set_image({});
    worker_->QueueOperation(op::FetchPreview{job});
}

void CQueuedeckWindow::SlotToStorePreview(const QString& host, const QString& printer, int job, const QImage& preview)
{
    if (host != host_ || printer != printer_)
        return;
    // The cache owns the copy and deletes it when it needs room. Each image counts as 1 towards
    // the limit of 100, so up to 100 previews are kept, whatever their size.
    if (!previews_.contains(job))
        previews_.insert(job, new QImage(preview));
    if (job == preview_job_)
        preview_->set_image(preview);
}

void CQueuedeckWindow::SlotToDisplayLog(const QString& log)
{
    // The text is the whole log, not an addition, so the old contents go first.
    log_->clear();
    QTextCursor cursor(log_->document());
    QTextCharFormat base = log_->currentCharFormat();
    for (const LogLine& line : log_lines(log)) {
        // Each line starts from a fresh copy of the base format; otherwise the underline colour of
        // one line would carry over to the next.
        QTextCharFormat format = base;
        format.setForeground(line.colour);
        format.setFontUnderline(line.underlined);
        if (line.underlined)
            format.setUnderlineColor(Qt::black);
        cursor.insertText(line.text + "\n", format);
    }
    // The text went in through a separate cursor, so the widget's own is moved to the end to bring
    // the latest lines into view.
    log_->moveCursor(QTextCursor::End);
    log_->ensureCursorVisible();
}

void CQueuedeckWindow::SlotToUpdateStatusText(const QString& text)
{
    const bool paused = text.contains(kPausedText);
    {
        // Without the blocker, setChecked would emit toggled, and OnPausePrinting would send the
        // state just reported back to the worker as a new command. The inner scope ends the
        // blocking right after the change.
        const QSignalBlocker quiet(pause_);
        pause_->setChecked(paused);
    }
    // Lighter than pure red and green, which are hard to read on the dark status bar.
    status_->setStyleSheet(paused ? "color: rgb(255, 90, 90);" : "color: rgb(110, 210, 110);");
    status_->setText(text);
}

void CQueuedeckWindow::SlotToDisplayError(const QString& text)
{
    // While closing, a message box would open inside the event loop of closeEvent and hold the
    // window until someone dismissed it.
    if (!closing_)
        qt::show_error(this, tr("Queuedeck"), text);
}

void CQueuedeckWindow::OnHostChange(int index)
{
    worker_->QueueOperation(op::SelectHost{index});
}

void CQueuedeckWindow::OnPrinterChange(int index, const QString& printer)
{
    // Cleared here and again in SlotToChangePrinter: until that slot runs, host_ and printer_
    // still name the old printer, so its late previews are accepted and cached.
    previews_.clear();
    clear_preview();
    settings_.SetCurrentPrinter(printer);
    worker_->QueueOperation(op::SelectPrinter{index});
}

// Runs for the user's clicks only, because status updates block the signal. The next status text
// sets the check mark to the state that the worker reports.
void CQueuedeckWindow::OnPausePrinting(bool pause)
{
    if (pause)
        worker_->QueueOperation(op::DisableQueue{});
    else
        worker_->QueueOperation(op::EnableQueue{});
}

void CQueuedeckWindow::OnKillJob()
{
    const QString text = tr(
        "This will force quit the current print job. You will need to reset your printer afterwards.<br/><i>Force "
        "Quitting should only be used when the normal method of dragging the job from the ACTIVE to the SAVED section "
        "of Queuedeck fails to cancel it.</i>");
    QMessageBox box(QMessageBox::Question, tr("Force quit job"), text, QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::RichText);
    if (box.exec() != QMessageBox::Ok)
        return;
    // Read after the box has closed, because list updates are still delivered while it is open.
    // Selected active jobs come first; with none selected, the job in the top row is taken. On an
    // empty list job_at gives -1, and the operation carries no jobs.
    std::vector<int> jobs = active_view_->selected_jobs();
    if (jobs.empty() && active_->job_at(0) >= 0)
        jobs.push_back(active_->job_at(0));
    worker_->QueueOperation(op::KillJobs{jobs});
}

void CQueuedeckWindow::OnUseFilterCheckBox(bool use)
{
    if (use) {
        filter_dialog_->show();
        return;
    }
    filter_dialog_->hide();
    // An empty expression matches every row, so all saved jobs come back.
    filter_proxy_->setFilterRegularExpression(QRegularExpression());
}

void CQueuedeckWindow::OnDeleteButton()
{
    clear_preview();
    worker_->QueueOperation(op::DeleteSaved{saved_view_->selected_jobs()});
}

void CQueuedeckWindow::OnScissorsButton()
{
    worker_->QueueOperation(op::CutJobs{cut_jobs_among(saved_view_->selected_jobs())});
}

void CQueuedeckWindow::OnBarcodeButton()
{
    // One list serves both loops, so whatever is disabled for the wizard is enabled again after
    // it.
    const std::vector<QWidget*> panes{active_view_, saved_view_, preview_, log_, use_filter_, scissors_, delete_};
    for (QWidget* pane : panes)
        pane->setEnabled(false);
    CutterConnection cutter{.usb = settings_.cutter_on_usb, .address = settings_.cutter_address};
    CDataLinkWizard wizard(cutter, printer_, this);
    wizard.exec();
    // Copied back whatever exec returned, so the connection details in cutter are kept even if the
    // wizard did not finish.
    settings_.cutter_on_usb = cutter.usb;
    settings_.cutter_address = cutter.address;
    for (QWidget* pane : panes)
        pane->setEnabled(true);
}

void CQueuedeckWindow::OnArchive(const std::vector<int>& jobs)
{
    // The dialog works on this copy of the three choices, which return to the settings afterwards
    // without regard to how the dialog was closed.
    ArchiveSettings archive{settings_.archive_folder, settings_.include_images, settings_.include_profiles};
    CArchiveJobsDlg dialog(archive, printer_, jobs, this);
    dialog.exec();
    settings_.archive_folder = archive.folder;
    settings_.include_images = archive.include_images;
    settings_.include_profiles = archive.include_profiles;
}

void CQueuedeckWindow::OnRestore()
{
    const QString folder = qt::choose_folder(this, tr("Choose an archive"));
    if (folder.isEmpty())
        return;
    CUnArchiveJobDlg dialog(printer_, this);
    if (!dialog.SetArchiveFolder(folder)) {
        qt::show_error(this, tr("Error"), tr("Chosen folder has no job data."));
        return;
    }
    // The notice goes out only when the dialog was accepted; a cancelled restore announces
    // nothing.
    if (dialog.exec() == QDialog::Accepted)
        worker_->QueueOperation(op::NotifyChange{spool::kSavedJobsChanged});
}

void CQueuedeckWindow::OnSaveCutJob(int job)
{
    const QStringList volumes = list_removable_volumes();
    if (volumes.isEmpty()) {
        qt::show_information(this, tr("Queuedeck"), tr("No removable drive is mounted."));
        return;
    }
    // No value means that no volume was chosen, and nothing is queued.
    if (const std::optional<QString> target = choose_cut_job_volume(this, volumes))
        worker_->QueueOperation(op::SaveCutJob{job, *target});
}

void CQueuedeckWindow::OnEdit(int job)
{
    // The editor opens the job's description in a spool folder on this computer, so it works only
    // for the local host. The empty name is ruled out before a folder is built from it.
    if (!is_local_host(host_) || printer_.isEmpty())
        return;
    // Created on first use and kept for later edits; saved_view_ is its parent and deletes it.
    if (!editor_)
        editor_ = new CJobEditDlg(saved_view_);
    try {
        if (editor_->LoadFile(QueueFolder(printer_.toStdString()).description(JobPlace::Saved, job)))
            editor_->exec();
    } catch (const std::system_error&) {
        // A printer name that leads out of the spool folder names no job.
    }
}

} // namespace ov::queuedeck
