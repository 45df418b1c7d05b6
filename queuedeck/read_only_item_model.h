// The rows of one job list: job number, computer, user, date and time, name. Numbers and times are typed values, so
// that the saved list sorts them as such. Dragged rows travel as their job numbers, under a type that tells the two
// lists apart.
#pragma once

#include "queuedeck/job_row.h"

#include <QAbstractTableModel>

namespace ov::queuedeck {

inline constexpr const char* kSavedJobsDrag = "quillmere/saved_jobs_drag";
inline constexpr const char* kCurrentJobsDrag = "quillmere/current_jobs_drag";

/// Job numbers in a drag's data, in row order.
std::vector<int> dragged_jobs(const QMimeData& data, const char* type);

class CReadOnlyItemModel : public QAbstractTableModel {
public:
    enum Column { JobColumn, ComputerColumn, UserColumn, TimeColumn, NameColumn, kColumns };

    CReadOnlyItemModel(bool saved_jobs, QObject* parent);

    void set_rows(QVector<JobRow> rows);
    const QVector<JobRow>& rows() const { return rows_; }
    /// -1 when the row does not exist.
    int job_at(int row) const;
    std::optional<int> row_of_job(int job) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }

private:
    bool saved_jobs_;
    QVector<JobRow> rows_;
};

} // namespace ov::queuedeck
