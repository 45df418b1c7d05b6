/*
 * Lists a printer's saved jobs and rebuilds the chosen one into the layout behind the rebuild
 * target. The constructor builds the window and starts the listing on the pool; Listed then fills
 * the table on the dialog's own thread. A click shows the job's preview, and OK starts the rebuild
 * for a local job, whose progress and end come back as signals. Whether the host is local decides
 * the title, the source of the listing and what OK does.
 */
#include "printing/ui/rebuild_dialog.h"

#include "platform/host.h"
#include "printing/records/printer_table.h"
#include "shell/records/global_settings.h"
#include "shell/records/window_places.h"
#include "shell/ui/window_states.h"

#include "qt/window_state.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>

namespace ov::app {
namespace {

constexpr const char* kColumnWidthsArray = "RebuildColumsWidthsArray";
constexpr int kDefaultColumnWidth = 50;
constexpr int kPreviewSide = 128;

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CRebuildDlg::CRebuildDlg(const ProgramContext& context, QString printer, QString host, RebuildTarget& target,
                         QWidget* parent)
    : QDialog(parent), context_(context), printer_(std::move(printer)), host_(std::move(host)), rebuild_(target)
{
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(650, 400);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose job to rebuild:"), this));
    table_ = new QTableWidget(0, 4, this);
    table_->setHorizontalHeaderLabels({tr("Job"), tr("Name"), tr("Time posted"), tr("Transferred")});
    table_->setShowGrid(true);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line a job, however narrow the columns.
    table_->setWordWrap(false);
    layout->addWidget(table_);
    preview_ = new QLabel(this);
    preview_->setFixedSize(kPreviewSide, kPreviewSide);
    layout->addWidget(preview_);
    progress_ = new QProgressBar(this);
    progress_->setOrientation(Qt::Horizontal);
    // The rebuild's Progress signal goes straight into the bar's value, so it has to count on this
    // scale of 0 to 100.
    progress_->setRange(0, 100);
    progress_->setValue(0);
    layout->addWidget(progress_);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons_->setCenterButtons(true);
    // With auto-default off, a button that gains focus doesn't take Enter over from Cancel, so OK
    // has to be pressed deliberately.
    for (QAbstractButton* button : buttons_->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
    buttons_->button(QDialogButtonBox::Cancel)->setDefault(true);
    layout->addWidget(buttons_);

    local_ = is_local_host(host_.toStdString());
    setWindowTitle(local_ ? tr("%1 @ localhost").arg(printer_) : tr("%1 @ %2").arg(printer_, host_));

    RestoreWindowState(context_, kRebuildWindowState, *this);
    // The default widths come first, because the stored ones read below must overwrite them.
    for (int column = 0; column < table_->columnCount(); ++column)
        table_->setColumnWidth(column, kDefaultColumnWidth);
    // The array is opened only for its entry count, which tells Listed where to begin fitting
    // columns: with 2 widths stored, columns 0 and 1 keep them and 2 and 3 are fitted to their
    // contents; with 4, none is fitted.
    storedColumns_ = context_.settings.settings().beginReadArray(QString::fromLatin1(kColumnWidthsArray));
    context_.settings.settings().endArray();
    qt::ReadColumnWidths(context_.settings.settings(), kColumnWidthsArray, *table_->horizontalHeader());

    connect(table_, &QTableWidget::clicked, this, &CRebuildDlg::OnItemClicked);
    connect(buttons_, &QDialogButtonBox::accepted, this, &CRebuildDlg::OnOkButton);
    // reject is virtual, so this connection still lands in the override below, which refuses while
    // a rebuild runs.
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&rebuild_, &CJobRebuild::Progress, progress_, &QProgressBar::setValue);
    connect(&rebuild_, &CJobRebuild::Finished, this, &QDialog::accept);
    // Connected before setFuture, so that even a listing that ends at once is reported.
    connect(&listing_, &QFutureWatcherBase::finished, this, [this] { Listed(listing_.result()); });

    // Neither the folder nor the other computer is read on this thread, but on the pool that the context hands down.
    const std::string printer_name = printer_.toStdString();
    // The pool tasks capture the names by value and nothing of the dialog, so they share no data
    // with this thread.
    QThreadPool* pool = context_.workers.get();
    if (local_)
        listing_.setFuture(
            QtConcurrent::run(pool, [printer_name] { return RemoteSavedJobs{ListLocalSavedJobs(printer_name)}; }));
    else
        listing_.setFuture(QtConcurrent::run(
            pool, [printer_name, host = host_.toStdString()] { return QueryRemoteSavedJobs(host, printer_name); }));
}

// Waits for the pool task, however long a remote query takes, so that no listing outlives its
// dialog. Window state and column widths are stored after OK and Cancel alike.
CRebuildDlg::~CRebuildDlg()
{
    listing_.waitForFinished();
    SaveWindowState(context_, kRebuildWindowState, *this);
    qt::WriteColumnWidths(context_.settings.settings(), kColumnWidthsArray, *table_->horizontalHeader());
}

// A complaint doesn't end the work: after the message box is closed, whatever rows came with it
// are shown, and an empty listing leaves just the headings. Fitted columns take the widest of the
// default, the texts and the title, so hints of 120 for the texts and 80 for the title give 120.
void CRebuildDlg::Listed(RemoteSavedJobs listing)
{
    switch (listing.complaint) {
    case RemoteSavedJobs::Complaint::Warning:
        QMessageBox::warning(this, tr("Warning"), listing.message);
        break;
    case RemoteSavedJobs::Complaint::Critical:
        QMessageBox::critical(nullptr, tr("Orvalestra 12.0"), listing.message);
        break;
    case RemoteSavedJobs::Complaint::None:
        break;
    }
    rows_ = std::move(listing.rows);
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        // Table row n stands for rows_[n], and the click and OK handlers index by it; sorting the
        // table would break that link.
        const SavedJobRow& job = rows_[static_cast<std::size_t>(row)];
        const QStringList cells{qs(job.job), qs(job.name), qs(job.posted), job.transferred ? tr("Yes") : tr("No")};
        for (int column = 0; column < cells.size(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    table_->resizeRowsToContents();
    // A column whose width the user never set shows its title and its texts whole.
    for (int column = storedColumns_; column < table_->columnCount(); ++column)
        table_->setColumnWidth(
            column,
            std::max({kDefaultColumnWidth, static_cast<const QAbstractItemView*>(table_)->sizeHintForColumn(column),
                      table_->horizontalHeader()->sectionSizeHint(column)}));
    // Set and announced last, so that whoever receives the signal finds the table already filled.
    listed_ = true;
    emit JobsListed();
}

// The current cell can stay current after its row is deselected, for instance by a Ctrl-click, so
// being current isn't enough to count as chosen.
bool CRebuildDlg::HasSelectedCurrent() const
{
    const QTableWidgetItem* current = table_->currentItem();
    return current && current->isSelected();
}

void CRebuildDlg::OnItemClicked(const QModelIndex& index)
{
    if (!HasSelectedCurrent() || index.row() < 0 || index.row() >= static_cast<int>(rows_.size()))
        return;
    QString path = qs(rows_[static_cast<std::size_t>(index.row())].path);
    // The preview's path is derived from the job's: a path ending in /saved/d-17 becomes
    // /previews/p-17. A file that can't be loaded gives a null pixmap, and the label is cleared
    // rather than left showing the previous job.
    path.replace(QStringLiteral("/saved/d-"), QStringLiteral("/previews/p-"));
    const QPixmap preview(path);
    if (preview.isNull())
        preview_->clear();
    else
        preview_->setPixmap(preview);
}

void CRebuildDlg::OnOkButton()
{
    if (rebuild_.IsRunning())
        return;
    // OK without a chosen job counts as Cancel.
    if (!HasSelectedCurrent()) {
        reject();
        return;
    }
    const int row = table_->currentRow();
    // A job listed from another computer closes the dialog as accepted, with no rebuild started.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || !local_) {
        accept();
        return;
    }
    // The dialog stays open with its bar while the pictures are read, and closes when the last is on the layout.
    buttons_->setEnabled(false);
    const SavedJobRow& job = rows_[static_cast<std::size_t>(row)];
    rebuild_.Start(job.path, job.transferred);
}

// Escape and the window's close button come through here too, so the dialog can't be dismissed
// until the running rebuild has ended.
void CRebuildDlg::reject()
{
    if (!rebuild_.IsRunning())
        QDialog::reject();
}

// Does nothing without a printer table or with an empty one, since the dialog needs a current
// printer and its host. The call blocks until the dialog closes, and the target must stay alive
// throughout.
void RunRebuildDialog(const ProgramContext& context, RebuildTarget& target, QWidget* parent)
{
    if (!context.printers || context.printers->PrinterCount() == 0)
        return;
    CRebuildDlg dialog(context, context.printers->CurrentPrinterName(), context.printers->CurrentPrinterHost(), target,
                       parent);
    dialog.exec();
}

} // namespace ov::app
