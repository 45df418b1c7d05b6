/*
 * Turns drops on the list of active jobs into signals, leaving the rows themselves alone. A drop
 * event is first reduced to a row and a flag for its origin, and drop_data then chooses by data
 * format between reordering and resubmitting. A reorder is worked out as a complete target order
 * and sent as the moves that lead there from the present one.
 */
#include "queuedeck/active_jobs_view.h"

#include "queuedeck/read_only_item_model.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace ov::queuedeck {

CActiveJobsListView::CActiveJobsListView(QWidget* parent) : CJobListView(parent) {}

void CActiveJobsListView::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // Active jobs of another window or program would name jobs of another queue.
    if (data->hasFormat(kSavedJobsDrag) || (data->hasFormat(kCurrentJobsDrag) && event->source() == this))
        event->acceptProposedAction();
    else
        event->ignore();
}

int CActiveJobsListView::insert_row_at(QPoint position) const
{
    const QModelIndex index = indexAt(position);
    // Empty space below the rows means the end of the list.
    if (!index.isValid())
        return model()->rowCount();
    // The lower half of a row counts as the gap after it, so a drop low on row 2 returns 3.
    return index.row() + (position.y() > visualRect(index).center().y() ? 1 : 0);
}

void CActiveJobsListView::drop_jobs(const std::vector<int>& dragged, int insert_row)
{
    std::vector<int> queue;
    for (int row = 0; row < model()->rowCount(); ++row)
        queue.push_back(job_of(model()->index(row, 0)));
    const std::vector<int> target = dropped_order(queue, dragged, insert_row);
    // Dropping jobs where they already stand sends nothing.
    if (target != queue)
        emit SignalToMoveJobs(plan_moves(queue, target));
}

bool CActiveJobsListView::drop_data(const QMimeData& data, bool from_here, int insert_row)
{
    if (data.hasFormat(kCurrentJobsDrag) && from_here) {
        drop_jobs(dragged_jobs(data, kCurrentJobsDrag), insert_row);
    } else if (data.hasFormat(kSavedJobsDrag)) {
        if (const std::vector<int> jobs = dragged_jobs(data, kSavedJobsDrag); !jobs.empty())
            emit SignalToResubmit(jobs, model()->rowCount());
    } else {
        return false;
    }
    return true;
}

void CActiveJobsListView::dropEvent(QDropEvent* event)
{
    if (!drop_data(*event->mimeData(), event->source() == this, insert_row_at(event->pos()))) {
        event->ignore();
        return;
    }
    // The rows change when the server has done it, at the next refresh.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

} // namespace ov::queuedeck
