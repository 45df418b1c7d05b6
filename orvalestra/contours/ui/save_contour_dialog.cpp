/*
 * Leads one save from the press of OK to the closing of the dialog. accept() blocks the fields,
 * waits for a tracing pass if one is unfinished, and then hands over to Save(). A contour alone is
 * written at once on the calling thread; a PSD is requested by a signal to the converter, whose
 * answer comes back later in HandleResults(). Success closes the dialog, while Fail() shows the
 * reason and unblocks the fields for another try. The flags converting_ and waiting_ mark the two
 * spells in which a save is under way, and a second OK is ignored during either.
 */
#include "contours/ui/save_contour_dialog.h"

#include "contours/model/converter_to_psd.h"
#include "contours/records/contour_files.h"
#include "shell/model/content_kinds.h"
#include "shell/records/app_preferences.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ov::app {
namespace {

// Ends a folder with exactly one added slash where it lacks one: "D:/out" becomes "D:/out/" and
// "D:/out/" stays. An empty folder stays empty, since a lone "/" would name the root.
QString with_separator(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith('/'))
        folder += '/';
    return folder;
}

} // namespace

CSaveContourDlg::CSaveContourDlg(SaveContourSource source, SAppPreferences& preferences, QWidget* parent)
    : QDialog(parent), source_(std::move(source)), preferences_(preferences)
{
    setWindowTitle(tr("Save Contour"));
    psd_radio_ = new QRadioButton(tr("Save raster and contour as a PSD-file"), this);
    contour_radio_ = new QRadioButton(tr("Save contour only"), this);
    folder_button_ = new QPushButton(tr("Choose folder.."), this);
    name_ = new QLineEdit(this);
    name_->setMinimumWidth(300);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    problem_->setStyleSheet("color: #e04040");
    problem_->hide();
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(psd_radio_);
    layout->addWidget(contour_radio_);
    auto* row = new QHBoxLayout;
    row->addWidget(name_, 100);
    row->addWidget(folder_button_);
    layout->addLayout(row);
    layout->addWidget(progress_);
    layout->addWidget(problem_);
    layout->addWidget(buttons_);

    connect(buttons_, &QDialogButtonBox::accepted, this, &CSaveContourDlg::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &CSaveContourDlg::reject);
    connect(folder_button_, &QPushButton::clicked, this, &CSaveContourDlg::OnChooseFolder);
    connect(psd_radio_, &QRadioButton::toggled, this, &CSaveContourDlg::OnSavePSD);
    connect(contour_radio_, &QRadioButton::toggled, this, &CSaveContourDlg::OnSaveContour);

    const QFileInfo picture(source_.sourcePath);
    // Only the last suffix is cut, so "beach.old.jpg" gives "beach.old".
    base_name_ = picture.completeBaseName();
    psd_folder_ = preferences_.FolderToSaveContours;
    // A missing preference is filled with the picture's own folder and stored straight away. One
    // already stored is left as it is there; only the dialog's copy gains the separator.
    if (psd_folder_.isEmpty())
        psd_folder_ = preferences_.FolderToSaveContours = with_separator(picture.absolutePath());
    psd_folder_ = with_separator(psd_folder_);
    contour_folder_ = preferences_.FolderToSaveOVContours;
    if (contour_folder_.isEmpty())
        contour_folder_ = preferences_.FolderToSaveOVContours = ContentFolder(kContentShapes);
    contour_folder_ = with_separator(contour_folder_);

    // The converter gets no parent, because a QObject with a parent cannot be moved to another
    // thread. Its deletion hangs on the thread's finished signal instead.
    converter_ = new CConverterToPSD(source_.converter);
    converter_->moveToThread(&worker_);
    // The converter now belongs to worker_, so emitting SavePSDWithContour queues ProcessSync
    // there and returns at once. Signals sent from that thread are queued back, so the slots below
    // touch the widgets on the dialog's thread.
    connect(this, &CSaveContourDlg::SavePSDWithContour, converter_, &CConverterToPSD::ProcessSync);
    connect(converter_, &CConverterToPSD::ReportProgress, this, &CSaveContourDlg::SetProgress);
    connect(converter_, &CConverterToPSD::Done, this, &CSaveContourDlg::HandleResults);
    connect(&worker_, &QThread::finished, converter_, &QObject::deleteLater);
    worker_.start(QThread::InheritPriority);
    // Comes last on purpose: the toggle calls OnSavePSD(), which needs the connection, the folder
    // and the base name to propose the first file name.
    psd_radio_->setChecked(true);
}

CSaveContourDlg::~CSaveContourDlg()
{
    // Stop() is called directly, since a queued call would sit behind the running conversion.
    // quit() takes effect only once the worker is back in its event loop, and wait() is needed
    // because destroying a running QThread aborts the program.
    converter_->Stop();
    worker_.quit();
    worker_.wait();
}

void CSaveContourDlg::OnSavePSD(bool state)
{
    // Switching the choice toggles both buttons, one of them to false; only the newly checked one
    // proposes a name. The proposal replaces whatever was typed.
    if (state)
        name_->setText(
            QString::fromStdString(ProposedContourName(psd_folder_.toStdString(), base_name_.toStdString(), true)));
}

void CSaveContourDlg::OnSaveContour(bool state)
{
    if (state)
        name_->setText(QString::fromStdString(
            ProposedContourName(contour_folder_.toStdString(), base_name_.toStdString(), false)));
}

void CSaveContourDlg::OnChooseFolder()
{
    const bool psd = psd_radio_->isChecked();
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Choose folder to save a file"), psd ? psd_folder_ : contour_folder_, QFileDialog::ShowDirsOnly);
    // An empty answer means the folder choice was cancelled; folder, preference and name all stay.
    if (chosen.isEmpty())
        return;
    const QString folder = with_separator(chosen);
    if (psd) {
        psd_folder_ = preferences_.FolderToSaveContours = folder;
        // The radio button does not toggle here, so the slot is called by hand to propose a name
        // in the new folder.
        OnSavePSD(true);
    } else {
        contour_folder_ = preferences_.FolderToSaveOVContours = folder;
        OnSaveContour(true);
    }
}

void CSaveContourDlg::accept()
{
    if (converting_ || waiting_)
        return;
    if (name_->text().isEmpty()) {
        QMessageBox::warning(this, tr("Warning"), tr("Please enter the name of the file to save."));
        return;
    }
    problem_->hide();
    SetBusy(true);
    ContouringSession* session = source_.session;
    if (session && session->Busy()) {
        // The parameters are already the panel's, their contours not yet: both are saved once the pass has ended.
        progress_->setRange(0, 0);
        // Connected before RunPendingNow(), so that an end signalled within that call is not
        // missed. The connection serves once: it cuts itself off first, otherwise each later pass
        // would save again.
        waiting_ = connect(session, &ContouringSession::StopBars, this, [this] {
            disconnect(waiting_);
            waiting_ = {};
            progress_->setRange(0, 100);
            Save();
        });
        session->RunPendingNow();
        return;
    }
    Save();
}

void CSaveContourDlg::Save()
{
    // The session pointer turns null when the session is deleted; the contours given at
    // construction are used then.
    const CContourSet contours = source_.session ? source_.session->Kept() : source_.contours;
    const bool psd = psd_radio_->isChecked();
    const QString name = QString::fromStdString(WithContourExtension(name_->text().toStdString(), psd));
    if (psd) {
        converting_ = true;
        progress_->setValue(0);
        // The contours must be in place before the signal, because the conversion may start on the
        // worker as soon as it is emitted.
        converter_->SetContours(contours);
        emit SavePSDWithContour(name);
        return;
    }
    if (!SaveDataStreamBytes(WriteContourDocument(contours, true), name)) {
        Fail(tr("The contour could not be written to %1.").arg(name));
        return;
    }
    // The base version is named explicitly, since a plain accept() would start another save.
    QDialog::accept();
}

void CSaveContourDlg::reject()
{
    // The converter ends at once and leaves no file; its answer finds the dialog gone. A pass waited for saves nothing.
    if (converting_)
        converter_->Stop();
    // Without a wait the connection is empty and disconnecting it does nothing.
    disconnect(waiting_);
    waiting_ = {};
    QDialog::reject();
}

void CSaveContourDlg::SetProgress(int inValue)
{
    progress_->setValue(inValue);
}

void CSaveContourDlg::HandleResults(int inCode, const QString& message)
{
    converting_ = false;
    // Code 0 is success. With any other code the dialog stays open and shows the converter's
    // message.
    if (inCode == 0) {
        progress_->setValue(100);
        QDialog::accept();
        return;
    }
    Fail(tr("The picture could not be saved: %1").arg(message));
}

void CSaveContourDlg::Fail(const QString& why)
{
    problem_->setText(why);
    problem_->show();
    progress_->setValue(0);
    SetBusy(false);
}

void CSaveContourDlg::SetBusy(bool busy)
{
    // Cancel is missing from the list deliberately, as reject() must stay within reach during a
    // conversion or a wait.
    for (QWidget* widget : std::initializer_list<QWidget*>{buttons_->button(QDialogButtonBox::Ok), folder_button_,
                                                           name_, psd_radio_, contour_radio_})
        widget->setEnabled(!busy);
}

} // namespace ov::app
