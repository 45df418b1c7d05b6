// The queued and printing jobs. Dragging rows within it reorders the queue; saved jobs dropped on it go back into the
// queue behind the last row.
#pragma once

#include "queuedeck/job_list_view.h"
#include "queuedeck/move_plan.h"

class QMimeData;

namespace ov::queuedeck {

class CActiveJobsListView : public CJobListView {
    Q_OBJECT

public:
    explicit CActiveJobsListView(QWidget* parent = nullptr);

    /// What a drop of these jobs of the list before the row `insert_row` does.
    void drop_jobs(const std::vector<int>& dragged, int insert_row);
    /// What a drop of this data does; false when the list does not take it. Active jobs are taken only `from_here`.
    bool drop_data(const QMimeData& data, bool from_here, int insert_row);

signals:
    void SignalToMoveJobs(const std::vector<ov::queuedeck::JobMove>& moves);
    void SignalToResubmit(const std::vector<int>& jobs, int start);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// The row before which a drop at `position` puts its jobs.
    int insert_row_at(QPoint position) const;
};

} // namespace ov::queuedeck
