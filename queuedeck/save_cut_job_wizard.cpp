/*
 * Offers the given volumes in a one-page wizard and returns the root folder of the chosen one. The
 * page shares its combo box with the wizard as a field, and the selection travels back as an index
 * into the same list that filled the box.
 */
#include "queuedeck/save_cut_job_wizard.h"

#include "qt/controls.h"
#include "qt/side_bar.h"
#include "queuedeck/removable_volumes.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ov::queuedeck {

CSaveKFQJobToUSBWizardPageIntro::CSaveKFQJobToUSBWizardPageIntro(const QStringList& volumes, QWidget* parent)
    : QWizardPage(parent)
{
    setTitle(tr("Choose USB drive"));
    auto* drives = new QComboBox;
    drives->addItems(volumes);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(qt::paragraph(tr("Choose the USB drive to save Kerfane job to:")));
    layout->addWidget(drives);
    // For a combo box, Qt's field value is the current index, not the text.
    registerField("DriveIndex", drives);
}

CSaveKFQJobToUSBWizard::CSaveKFQJobToUSBWizard(const QStringList& volumes, QWidget* parent) : QWizard(parent)
{
    setWindowTitle(tr("Save Kerfane Job Wizard"));
    setWizardStyle(QWizard::MacStyle);
    // The style keeps its left side for a picture.
    setSideWidget(new qt::CSideBar(":/usb_stick.svg", {160, 240}));
    setPage(0, new CSaveKFQJobToUSBWizardPageIntro(volumes));
}

std::optional<QString> choose_cut_job_volume(QWidget* parent, const QStringList& volumes)
{
    // Without a volume the wizard is not shown, so the caller gets the same empty result as after
    // a cancel.
    if (volumes.isEmpty())
        return std::nullopt;
    CSaveKFQJobToUSBWizard wizard(volumes, parent);
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;
    const int index = wizard.field("DriveIndex").toInt();
    // An empty combo box would report -1, hence the lower bound.
    return index >= 0 && index < volumes.size() ? std::optional(volumes[index]) : std::nullopt;
}

std::optional<QString> choose_cut_job_volume(QWidget* parent)
{
    return choose_cut_job_volume(parent, list_removable_volumes());
}

} // namespace ov::queuedeck
