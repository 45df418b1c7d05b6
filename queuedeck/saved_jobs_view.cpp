/*
 * Turns mouse, menu and drag input on the saved list into signals and leaves the work on the jobs
 * to whoever connects them. The menu and the edit signal depend on the local flag, while drops are
 * taken without it. The selection is read when an action fires, not when the menu is built.
 */
#include "queuedeck/saved_jobs_view.h"

#include "queuedeck/read_only_item_model.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

namespace ov::queuedeck {

CSavedJobsListView::CSavedJobsListView(QWidget* parent) : CJobListView(parent)
{
    setSortingEnabled(true);
}

std::optional<int> CSavedJobsListView::selected_cut_job() const
{
    const std::vector<int> jobs = selected_jobs();
    // Exactly one job must be selected. Until set_cut_test() has given a test, no job counts as a
    // cut job.
    if (jobs.size() != 1 || !cuts_ || !cuts_(jobs.front()))
        return std::nullopt;
    return jobs.front();
}

void CSavedJobsListView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!local_)
        return;
    // The actions are made at the first menu and reused, so archive_ stands for all three. Making
    // them again would connect their signals anew.
    if (!archive_) {
        archive_ = new QAction(tr("Archive selected job(s).."), this);
        archive_->setStatusTip(tr("Archive selected job(s) into the arbitrary folder."));
        connect(archive_, &QAction::triggered, this, [this] {
            if (const std::vector<int> jobs = selected_jobs(); !jobs.empty())
                emit SignalToArchive(jobs);
        });
        restore_ = new QAction(tr("Restore job(s) from archive.."), this);
        restore_->setStatusTip(tr("Un-archive job(s) into the saved queue."));
        connect(restore_, &QAction::triggered, this, &CSavedJobsListView::SignalToRestore);
        save_cut_job_ = new QAction(tr("Save Kerfane job on an USB drive.."), this);
        save_cut_job_->setStatusTip(tr("Save the set cutting coomand to USB drive."));
        connect(save_cut_job_, &QAction::triggered, this, [this] {
            if (const std::optional<int> job = selected_cut_job())
                emit SignalToSaveCutJob(*job);
        });
    }
    QMenu menu(this);
    menu.addAction(archive_);
    menu.addAction(restore_);
    if (selected_cut_job())
        menu.addAction(save_cut_job_);
    menu.exec(event->globalPos());
}

void CSavedJobsListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CJobListView::mouseDoubleClickEvent(event);
    // Another computer's job of the same number is not the one in this computer's spool folder.
    if (const std::vector<int> jobs = selected_jobs(); local_ && jobs.size() == 1)
        emit SignalToEdit(jobs.front());
}

void CSavedJobsListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kCurrentJobsDrag))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool CSavedJobsListView::drop_data(const QMimeData& data)
{
    if (!data.hasFormat(kCurrentJobsDrag))
        return false;
    // An empty job list sends nothing, yet the drop still counts as taken because its format
    // matched.
    if (const std::vector<int> jobs = dragged_jobs(data, kCurrentJobsDrag); !jobs.empty())
        emit SignalToRemoveToSaved(jobs);
    return true;
}

void CSavedJobsListView::dropEvent(QDropEvent* event)
{
    if (!drop_data(*event->mimeData())) {
        event->ignore();
        return;
    }
    // The drag's source sees this action as the result. With a move, a Qt item view would delete
    // the dragged rows itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

} // namespace ov::queuedeck
