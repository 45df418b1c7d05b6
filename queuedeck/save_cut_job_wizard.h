// Chooses the removable volume onto which the print server saves a print-and-cut job for the cutter.
#pragma once

#include <QStringList>
#include <QWizard>
#include <QWizardPage>
#include <optional>

namespace ov::queuedeck {

class CSaveKFQJobToUSBWizardPageIntro : public QWizardPage {
public:
    CSaveKFQJobToUSBWizardPageIntro(const QStringList& volumes, QWidget* parent = nullptr);
};

class CSaveKFQJobToUSBWizard : public QWizard {
public:
    CSaveKFQJobToUSBWizard(const QStringList& volumes, QWidget* parent = nullptr);
};

/// The chosen volume's root; nothing when there is none or the user cancels.
std::optional<QString> choose_cut_job_volume(QWidget* parent, const QStringList& volumes);
std::optional<QString> choose_cut_job_volume(QWidget* parent);

} // namespace ov::queuedeck
