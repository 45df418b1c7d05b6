// The small window that stands over the main window while a printer's gateway answers the description query, which
// may take long when the gateway first fetches media from the printer. It shows the latest text that the gateway posts
// into the progress block, and at the end the query's result. This is the program's one nested event loop: the main
// window takes no input meanwhile, so nothing can remove a region or change the printer under the query.
#pragma once

#include "formats/progress_block.h"
#include "printing/ui/query_worker.h"

#include <QDialog>
#include <QThread>
#include <QTimer>
#include <optional>

class QLabel;
class QEventLoop;

namespace ov::app {

class CMediaParserProgressDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPollMs = 500;

    CMediaParserProgressDlg(DescriptionQuery query, QWidget* parent);
    ~CMediaParserProgressDlg() override;

    /// Shows the window, runs the query and returns once its result has been shown.
    FetchedDescription RunQuery();

    QString LabelText() const;

signals:
    void startQuery(const ov::app::DescriptionQuery& query);

public slots:
    void handleResults(const ov::app::FetchedDescription& result);
    /// Escape and the close button only hide the window; the query goes on.
    void reject() override;

private slots:
    void OnTimer();

private:
    DescriptionQuery query_;
    QThread thread_;
    QLabel* label_;
    QTimer* timer_;
    std::optional<ProgressBlock> block_;
    std::optional<FetchedDescription> result_;
    QEventLoop* loop_ = nullptr;
};

} // namespace ov::app
