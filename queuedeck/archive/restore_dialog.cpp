/*
 * The dialog asks for the folder that the images go to and then restores the archived job into the
 * printer's queue, showing progress and questions meanwhile. SetArchiveFolder has to recognise a
 * job first, since without one accept does nothing once the folder has passed its checks. The
 * restore runs inside accept, which closes the dialog only on success, so after an error the user
 * can correct the folder and try again.
 */
#include "queuedeck/archive/restore_dialog.h"

#include "qt/controls.h"
#include "qt/messages.h"
#include "qt/utf8.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ov::queuedeck {

// The widgets made without a parent get one when their layouts are installed, and are deleted
// along with the dialog.
CUnArchiveJobDlg::CUnArchiveJobDlg(const QString& printer, QWidget* parent)
    : QDialog(parent), printer_(printer), source_(new QLineEdit), status_(new QLabel), progress_(new QProgressBar),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(tr("Restore Job From Archive"));
    source_->setMinimumWidth(320);
    auto* group = new QGroupBox(tr("Folder to put source files into:"));
    auto* group_layout = new QVBoxLayout(group);
    auto* browse = new QPushButton(tr("Browse.."));
    group_layout->addWidget(source_);
    group_layout->addWidget(browse, 0, Qt::AlignRight);

    auto* layout = new QGridLayout(this);
    layout->addWidget(group, 3, 0, 2, 2);
    layout->addWidget(status_, 5, 0, 1, 2);
    layout->addWidget(progress_, 6, 0, 1, 2);
    layout->addWidget(buttons_, 7, 0, 1, 2);

    connect(browse, &QPushButton::clicked, this, &CUnArchiveJobDlg::OnChooseFolder);
    connect(buttons_, &QDialogButtonBox::accepted, this, &CUnArchiveJobDlg::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool CUnArchiveJobDlg::SetArchiveFolder(const QString& folder)
{
    // A later call replaces the earlier result, even with nothing.
    archived_ = recognise_archived_job(qt::to_path(folder));
    return archived_.has_value();
}

void CUnArchiveJobDlg::OnChooseFolder()
{
    const QString folder = qt::choose_folder(this, tr("Choose a directory"));
    // A cancelled choice gives an empty string and leaves the folder entered before.
    if (!folder.isEmpty())
        source_->setText(folder);
    // Brings the dialog back to the front, whether or not a folder was chosen.
    raise();
    activateWindow();
}

void CUnArchiveJobDlg::accept()
{
    const QString source = source_->text().trimmed();
    if (source.isEmpty()) {
        qt::show_error(this, tr("Queuedeck"), tr("Please choose folder to put source files in."));
        return;
    }
    if (!QFileInfo(source).isDir()) {
        qt::show_error(this, tr("Queuedeck"), tr("Please provide proper name for folder to put source files in."));
        return;
    }
    if (!archived_)
        return;
    // The callbacks process events while this call is still running, so the buttons stay off until
    // it ends. Each way out below has to turn them on again.
    buttons_->setEnabled(false);
    try {
        // The path is made absolute because it is written into the restored description, which
        // must not depend on this program's working directory.
        restored_job_ = restore_job(
            *archived_, QueueFolder(printer_.toStdString()), qt::to_path(QFileInfo(source).absoluteFilePath()),
            {.may_replace =
                 [this](const std::filesystem::path& existing) {
                     return qt::ask_yes_no(
                         this, tr("Queuedeck"),
                         tr("%1 exists and differs from the archived file. Replace it?").arg(qt::to_qt(existing)));
                 },
             .progress =
                 [this](const QString& file, int done, int total) {
                     // A range of 0 to 0 would show Qt's endless busy bar, so an archive without
                     // packed files gets 0 to 1.
                     progress_->setRange(0, std::max(total, 1));
                     progress_->setValue(done);
                     status_->setText(file.isEmpty() ? QString() : tr("Decompressing %1").arg(file));
                     // Lets the bar and the label repaint while clicks and keys are held back.
                     QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                 }});
    } catch (const ArchiveError& failure) {
        buttons_->setEnabled(true);
        qt::show_error(this, tr("Queuedeck"), qt::to_qt(failure.what()));
        return;
    } catch (const std::system_error& failure) {
        // Some file errors leave restore_job unchanged, such as a failed read of the preview;
        // filesystem_error is a system_error too and ends up here.
        buttons_->setEnabled(true);
        qt::show_error(this, tr("Queuedeck"), qt::to_qt(failure.what()));
        return;
    }
    buttons_->setEnabled(true);
    QDialog::accept();
}

} // namespace ov::queuedeck
