// The saved jobs, filtered and sorted. Active jobs dropped on it leave the queue. On this computer's own spool it also
// archives, restores, edits and saves print-and-cut jobs to a drive.
#pragma once

#include "queuedeck/job_list_view.h"

class QAction;

class QMimeData;

namespace ov::queuedeck {

class CSavedJobsListView : public CJobListView {
    Q_OBJECT

public:
    explicit CSavedJobsListView(QWidget* parent = nullptr);

    /// The spool folder can be read only when the printer is this computer's.
    void set_local(bool local) { local_ = local; }
    /// Tells which saved jobs carry cut parameters.
    void set_cut_test(std::function<bool(int)> cuts) { cuts_ = std::move(cuts); }
    /// What a drop of this data does; false when the list does not take it.
    bool drop_data(const QMimeData& data);

signals:
    void SignalToRemoveToSaved(const std::vector<int>& jobs);
    void SignalToArchive(const std::vector<int>& jobs);
    void SignalToRestore();
    void SignalToSaveCutJob(int job);
    void SignalToEdit(int job);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// The one selected job when it is a print-and-cut job.
    std::optional<int> selected_cut_job() const;

    bool local_ = false;
    std::function<bool(int)> cuts_;
    QAction* archive_ = nullptr;
    QAction* restore_ = nullptr;
    QAction* save_cut_job_ = nullptr;
};

} // namespace ov::queuedeck
