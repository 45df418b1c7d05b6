/*
 * Lists a job's settings in a read-only table and asks for confirmation, unless a stored
 * preference already answers. The constructor fills the table and restores window state and column
 * widths; the destructor writes them back through the same context, which is held by reference and
 * must outlive the dialog. The preference is set in accept and read in exec.
 */
#include "printing/ui/print_intent_dlg.h"

#include "qt/window_state.h"
#include "shell/ui/window_states.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ov::app {

namespace {

constexpr int kTableMinimumWidth = 300;
constexpr int kDialogAllowance = 220;

qt::ColumnWidths IntentWidths()
{
    // One default width for each of the two columns. Reading and writing both use this
    // description, so they agree on the key.
    return {.key = QString::fromLatin1(CPrintIntentDlg::kWidthKey), .defaults = {120, 350}};
}

QTableWidgetItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

CPrintIntentDlg::CPrintIntentDlg(const ProgramContext& context, const QString& printer, const QStringList& summary,
                                 QWidget* parent)
    : QDialog(parent), context_(context)
{
    table_ = new QTableWidget(0, 2);
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setMinimumWidth(kTableMinimumWidth);
    doNotShow_ = new QCheckBox(tr("Do not show this message again"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintIntentDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrintIntentDlg::reject);
    setWindowTitle(tr("Printing to %1").arg(printer));

    // Integer division drops an unpaired last string: seven strings give three rows, and the
    // seventh is not shown.
    const int rows = static_cast<int>(summary.size() / 2);
    table_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        table_->setItem(row, 0, ReadOnlyItem(summary[2 * row]));
        table_->setItem(row, 1, ReadOnlyItem(summary[2 * row + 1]));
    }
    table_->resizeColumnsToContents();
    setMinimumWidth(table_->sizeHint().width() + kDialogAllowance);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(doNotShow_);
    layout->addWidget(buttons);
    table_->setHorizontalHeaderLabels({tr("Parameter"), tr("Value")});

    // Restoring comes after the columns were fitted to their contents, which would otherwise
    // overwrite the stored widths.
    RestoreWindowState(context_, QString::fromLatin1(kWindowGroup), *this);
    qt::ReadColumnWidths(context_.settings.settings(), QString::fromLatin1(kWidthsArray), *table_->horizontalHeader(),
                         IntentWidths());
}

CPrintIntentDlg::~CPrintIntentDlg()
{
    SaveWindowState(context_, QString::fromLatin1(kWindowGroup), *this);
    qt::WriteColumnWidths(context_.settings.settings(), QString::fromLatin1(kWidthsArray), *table_->horizontalHeader(),
                          IntentWidths());
}

int CPrintIntentDlg::exec()
{
    if (context_.settings.Preferences.DoNotShowPrintIntent)
        return Accepted;
    return QDialog::exec();
}

void CPrintIntentDlg::accept()
{
    // A ticked box counts only with OK; after Cancel the question comes back at the next print.
    if (doNotShow_->isChecked())
        context_.settings.Preferences.DoNotShowPrintIntent = true;
    QDialog::accept();
}

} // namespace ov::app
