// Asks where to archive the selected saved jobs, and archives them one after another.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace ov::queuedeck {

/// What the dialog starts from, and what it keeps for the next time once it archives.
struct ArchiveSettings {
    QString folder;
    bool include_images = true;
    bool include_profiles = true;
};

class CArchiveJobsDlg : public QDialog {
    Q_OBJECT

public:
    CArchiveJobsDlg(ArchiveSettings& settings, const QString& printer, std::vector<int> jobs,
                    QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

private:
    void OnChooseFolder();

    ArchiveSettings& settings_;
    QString printer_;
    std::vector<int> jobs_;
    QLineEdit* folder_;
    QCheckBox* include_images_;
    QLabel* status_;
    QProgressBar* progress_;
    QDialogButtonBox* buttons_;
    bool busy_ = false;
};

} // namespace ov::queuedeck
