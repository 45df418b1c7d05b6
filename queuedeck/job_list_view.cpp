#include "queuedeck/job_list_view.h"

#include "queuedeck/read_only_item_model.h"

#include <QDragMoveEvent>
#include <QHeaderView>
#include <algorithm>

namespace ov::queuedeck {

CJobListView::CJobListView(QWidget* parent) : QTreeView(parent)
{
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setUniformRowHeights(true);
    setAcceptDrops(true);
    // Drags arrive at the viewport, which passes them to the handlers below.
    viewport()->setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDefaultDropAction(Qt::MoveAction);
    header()->setStretchLastSection(true);
    header()->setDefaultSectionSize(110);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (const int job = job_of(index); job >= 0)
            emit SignalJobChosen(job);
    });
}

void CJobListView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    // Until the user sets and the settings keep other widths: room for a number and a whole date.
    header()->resizeSection(CReadOnlyItemModel::JobColumn, 60);
    header()->resizeSection(CReadOnlyItemModel::TimeColumn, 180);
}

int CJobListView::job_of(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    const QVariant value = model()->index(index.row(), CReadOnlyItemModel::JobColumn).data();
    return value.isValid() ? value.toInt() : -1;
}

std::vector<int> CJobListView::selected_jobs() const
{
    if (!selectionModel())
        return {};
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<int> jobs;
    for (const QModelIndex& row : rows)
        if (const int job = job_of(row); job >= 0)
            jobs.push_back(job);
    return jobs;
}

void CJobListView::select_jobs(const std::vector<int>& jobs)
{
    QItemSelection selection;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, 0);
        if (std::find(jobs.begin(), jobs.end(), job_of(index)) != jobs.end())
            selection.select(index, model()->index(row, model()->columnCount() - 1));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CJobListView::restore_current(int job)
{
    restoring_ = true;
    for (int row = 0; job >= 0 && row < model()->rowCount(); ++row)
        if (const QModelIndex index = model()->index(row, 0); job_of(index) == job)
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    restoring_ = false;
}

void CJobListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    // A refresh that puts the current row back is no choice of the user's.
    if (const int job = job_of(current); job >= 0 && current.row() != previous.row() && !restoring_)
        emit SignalJobChosen(job);
}

void CJobListView::dragMoveEvent(QDragMoveEvent* event)
{
    // What a list takes was settled when the drag entered; the place within it is free.
    event->acceptProposedAction();
}

} // namespace ov::queuedeck
