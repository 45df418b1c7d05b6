/*
 * Builds the form for a folder and three optional print thresholds, and turns it into a
 * HotFolderSettings when the user presses Start. The widgets hold the state while the dialog is
 * open; accept() checks the folder, reads the groups and stores the result, which Settings() then
 * returns. Until an accept succeeds, Settings() gives the default values.
 */
#include "import/ui/listen_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ov::app {
namespace {

// The Browse button has no stretch, so all the spare width of the row goes to the folder field.
constexpr int kFolderStretch = 100;

// The range must be set before the value, because setValue() clamps to the range in force, which
// is 0 to 99 in a new spin box.
QSpinBox* spin_box(int low, int high, int value)
{
    auto* box = new QSpinBox;
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

/// A checked group holding labelled spin boxes on one row.
QGroupBox* threshold_group(const QString& title, std::initializer_list<std::pair<QString, QSpinBox*>> fields)
{
    // Clearing a group's check mark disables its boxes but keeps their numbers; accept() looks at
    // the check mark to decide whether they count.
    auto* group = new QGroupBox(title);
    group->setCheckable(true);
    group->setChecked(true);
    auto* row = new QHBoxLayout(group);
    for (const auto& [label, box] : fields) {
        row->addWidget(new QLabel(label));
        row->addWidget(box);
    }
    row->addStretch();
    return group;
}

} // namespace

CListenDialog::CListenDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Listen"));
    auto* layout = new QVBoxLayout(this);

    auto* folder_group = new QGroupBox(tr("Listen to folder"));
    auto* folder_row = new QHBoxLayout(folder_group);
    folder_ = new QLineEdit;
    folder_row->addWidget(folder_, kFolderStretch);
    auto* browse = new QPushButton(tr("Browse..."));
    folder_row->addWidget(browse);
    layout->addWidget(folder_group);

    auto* thresholds = new QGroupBox(tr("Thresholds to print:"));
    auto* threshold_column = new QVBoxLayout(thresholds);
    coverage_ = spin_box(1, 100, 70);
    coverageGroup_ = threshold_group(tr("Page coverage"), {{tr("Percentage:"), coverage_}});
    images_ = spin_box(1, 100, 5);
    imagesGroup_ = threshold_group(tr("Number of images"), {{tr("Number of images:"), images_}});
    hours_ = spin_box(0, 1024, 0);
    minutes_ = spin_box(0, 60, 5);
    timeGroup_ = threshold_group(tr("Time elapsed:"), {{tr("Hours:"), hours_}, {tr("Minutes:"), minutes_}});
    threshold_column->addWidget(coverageGroup_);
    threshold_column->addWidget(imagesGroup_);
    threshold_column->addWidget(timeGroup_);
    layout->addWidget(thresholds);
    layout->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Start"));
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &CListenDialog::OnBrowse);
    // Leads to the override below, so the Start button cannot close the dialog past the folder
    // check.
    connect(buttons, &QDialogButtonBox::accepted, this, &CListenDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CListenDialog::reject);
}

void CListenDialog::OnBrowse()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Choose a folder to listen to..."), "/", QFileDialog::ShowDirsOnly);
    // A cancelled chooser returns an empty string, and the folder entered before stays.
    if (!folder.isEmpty())
        folder_->setText(folder);
}

void CListenDialog::accept()
{
    const QString folder = folder_->text();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        QMessageBox::warning(this, tr("Warning"), tr("Please select folder to listen to"));
        // Returning without QDialog::accept() keeps the dialog open, with settings_ as it was.
        return;
    }
    // Starts from fresh defaults each time, so a group that is not checked leaves its threshold at
    // the default.
    HotFolderSettings settings{.folder = folder.toUtf8().toStdString()};
    if (imagesGroup_->isChecked()) {
        settings.imagesThresholdOn = true;
        settings.images = images_->value();
    }
    if (coverageGroup_->isChecked()) {
        settings.coverageThresholdOn = true;
        settings.coverage = coverage_->value();
    }
    if (timeGroup_->isChecked()) {
        // 1 hour and 30 minutes give 90. With both boxes at 0 the threshold stays off although the
        // group is checked.
        settings.minutes = hours_->value() * 60 + minutes_->value();
        settings.timeThresholdOn = settings.minutes > 0;
    }
    // Stored before the base call, which emits accepted(), so that a slot reading Settings() there
    // gets the new values.
    settings_ = settings;
    QDialog::accept();
}

} // namespace ov::app
