/*
 * Lets the user pick a folder, then archives the given jobs into it one by one on the calling
 * thread while the dialog stays open. Accepting checks the folder, stores the choices in the
 * caller's settings, and runs the loop with the buttons disabled and `busy_` set. Progress
 * callbacks update the bar and label and let Qt repaint. While `busy_` is set, the dialog cannot
 * be dismissed.
 */
#include "queuedeck/archive/archive_dialog.h"

#include "qt/controls.h"
#include "qt/messages.h"
#include "qt/utf8.h"
#include "queuedeck/archive/job_archive.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ov::queuedeck {

// `settings` is kept by reference and written on accept, so it must outlive the dialog.
CArchiveJobsDlg::CArchiveJobsDlg(ArchiveSettings& settings, const QString& printer, std::vector<int> jobs,
                                 QWidget* parent)
    : QDialog(parent), settings_(settings), printer_(printer), jobs_(std::move(jobs)), folder_(new QLineEdit),
      include_images_(new QCheckBox(tr("Include images"))), status_(new QLabel), progress_(new QProgressBar),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(tr("Archive Jobs"));
    setModal(true);
    setSizeGripEnabled(true);
    folder_->setMinimumWidth(320);
    folder_->setText(settings_.folder);
    include_images_->setChecked(settings_.include_images);

    auto* group = new QGroupBox(tr("Folder to archive jobs to:"));
    auto* group_layout = new QVBoxLayout(group);
    auto* choose = new QPushButton(tr("Choose folder"));
    group_layout->addWidget(folder_);
    group_layout->addWidget(choose, 0, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(include_images_);
    layout->addWidget(status_);
    layout->addWidget(progress_, 10);
    layout->addWidget(buttons_);

    connect(choose, &QPushButton::clicked, this, &CArchiveJobsDlg::OnChooseFolder);
    connect(buttons_, &QDialogButtonBox::accepted, this, &CArchiveJobsDlg::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &CArchiveJobsDlg::reject);
}

void CArchiveJobsDlg::OnChooseFolder()
{
    const QString folder =
        qt::choose_folder(this, tr("Choose a directory"), folder_->text().isEmpty() ? "/" : folder_->text());
    // Cancelling the folder chooser returns an empty string, which must not wipe what the field
    // already holds.
    if (!folder.isEmpty())
        folder_->setText(folder);
    raise();
    activateWindow();
}

void CArchiveJobsDlg::accept()
{
    const QString folder = folder_->text().trimmed();
    // An empty field would put the job folders at the root of the file system.
    if (folder.isEmpty()) {
        qt::show_error(this, tr("Queuedeck"), tr("Please choose the folder to archive the jobs into."));
        return;
    }
    std::error_code error;
    // The error code only keeps this call from throwing. Whether the folder can be used is decided
    // by the check that follows, which a folder that existed before passes as well.
    std::filesystem::create_directories(qt::to_path(folder), error);
    if (!std::filesystem::is_directory(qt::to_path(folder))) {
        qt::show_error(this, tr("Queuedeck"), tr("Couldn't create a folder\n %1").arg(folder));
        QDialog::accept();
        return;
    }
    // Settings are stored only after the folder has been verified, so an unusable path is not
    // remembered.
    settings_.include_images = include_images_->isChecked();
    settings_.include_profiles = true;
    settings_.folder = folder;

    buttons_->setEnabled(false);
    busy_ = true;
    const ArchiveOptions options{.include_images = settings_.include_images, .include_profiles = true};
    for (const int job : jobs_) {
        // Each job has its own try block, so an archive error is shown for that job and the loop
        // goes on with the next.
        try {
            archive_job(QueueFolder(printer_.toStdString()), job, qt::to_path(folder), options,
                        [&](const QString& file, int done, int total) {
                            // A QProgressBar with both limits at 0 turns into a busy indicator, so
                            // the maximum is kept at 1 or more.
                            progress_->setRange(0, std::max(total, 1));
                            progress_->setValue(done);
                            status_->setText(file.isEmpty() ? QString() : tr("Compressing %1").arg(file));
                            // The loop blocks the event loop, and without this call the bar and
                            // label would not repaint. User input is held back so that a click or
                            // key cannot re-enter the dialog in the middle of a job.
                            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                        });
        } catch (const ArchiveError& failure) {
            qt::show_error(this, tr("Queuedeck"), qt::to_qt(failure.what()));
        } catch (const std::system_error& failure) {
            qt::show_error(this, tr("Queuedeck"), qt::to_qt(failure.what()));
        }
    }
    busy_ = false;
    buttons_->setEnabled(true);
    QDialog::accept();
}

void CArchiveJobsDlg::reject()
{
    // Escape and closing the window reach this method without the Cancel button, so disabling the
    // buttons is not enough to keep the dialog open.
    if (!busy_)
        QDialog::reject();
}

} // namespace ov::queuedeck
