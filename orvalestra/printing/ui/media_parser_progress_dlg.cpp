/*
 * Runs one description query on a worker thread while a nested event loop keeps the dialog alive.
 * The constructor starts the thread and a poll timer; RunQuery emits the query and waits in the
 * loop, and handleResults stores the answer and ends that wait.
 */
#include "printing/ui/media_parser_progress_dlg.h"

#include <QDebug>
#include <QEventLoop>
#include <QLabel>
#include <QVBoxLayout>

namespace ov::app {

CMediaParserProgressDlg::CMediaParserProgressDlg(DescriptionQuery query, QWidget* parent)
    : QDialog(parent), query_(std::move(query)), label_(new QLabel(tr("Downloading data from printer.."), this)),
      timer_(new QTimer(this))
{
    // Signals between threads carry copies of their arguments through the meta-type system, so
    // both types are registered before the first emit.
    qRegisterMetaType<DescriptionQuery>();
    qRegisterMetaType<FetchedDescription>();
    setWindowModality(Qt::WindowModal);
    label_->setWordWrap(true);
    // Room for a line of a gateway's longer texts; the longest wrap to more lines.
    label_->setMinimumWidth(label_->fontMetrics().averageCharWidth() * 60);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);

    try {
        // If this throws, block_ stays empty: OnTimer returns early and the query runs without
        // progress texts.
        block_.emplace();
    } catch (const std::system_error& error) {
        qDebug() << "Could not create file mapping object." << error.code().value();
    }

    auto* worker = new CQueryWorker;
    worker->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &CMediaParserProgressDlg::startQuery, worker, &CQueryWorker::doWork);
    connect(worker, &CQueryWorker::resultReady, this, &CMediaParserProgressDlg::handleResults);
    thread_.start();

    connect(timer_, &QTimer::timeout, this, &CMediaParserProgressDlg::OnTimer);
    timer_->start(kPollMs);
}

CMediaParserProgressDlg::~CMediaParserProgressDlg()
{
    timer_->stop();
    thread_.quit();
    // Destroying a QThread that still runs aborts the program, so the destructor blocks until
    // doWork has returned.
    thread_.wait();
}

FetchedDescription CMediaParserProgressDlg::RunQuery()
{
    QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    const bool was_enabled = window && window->isEnabled();
    show();
    // Input to the main window is refused while the query runs.
    if (window)
        window->setEnabled(false);
    // Disabling a window also disables its children, this dialog among them, so it is enabled
    // again.
    setEnabled(true);
    QEventLoop loop;
    loop_ = &loop;
    emit startQuery(query_);
    if (!result_)
        loop.exec();
    loop_ = nullptr;
    if (window)
        window->setEnabled(was_enabled);
    // The result is moved out, so one dialog serves one query.
    return std::move(*result_);
}

QString CMediaParserProgressDlg::LabelText() const
{
    return label_->text();
}

void CMediaParserProgressDlg::handleResults(const FetchedDescription& result)
{
    label_->setText(result.result);
    label_->repaint();
    result_ = result;
    if (loop_)
        loop_->quit();
}

void CMediaParserProgressDlg::reject()
{
    hide();
}

void CMediaParserProgressDlg::OnTimer()
{
    if (!block_)
        return;
    const std::optional<std::string> text = block_->latest();
    if (text && !text->empty()) {
        label_->setText(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
        adjustSize();
    }
}

} // namespace ov::app
