// What the two job lists share: whole rows, several at a time, dragged but never edited, and the job of a row.
#pragma once

#include <QTreeView>
#include <functional>
#include <optional>
#include <vector>

namespace ov::queuedeck {

class CJobListView : public QTreeView {
    Q_OBJECT

public:
    explicit CJobListView(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

    /// The jobs of the selected rows, from the top as shown.
    std::vector<int> selected_jobs() const;
    void select_jobs(const std::vector<int>& jobs);
    /// Makes the job's row the current one again after a refresh, without showing its preview.
    void restore_current(int job);
    /// -1 for a row without a job.
    int job_of(const QModelIndex& index) const;

signals:
    /// The user clicked the job or made it the current one.
    void SignalJobChosen(int job);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    bool restoring_ = false;
};

} // namespace ov::queuedeck
