// Asks where to archive the selected saved jobs, and archives them one after another.
#pragma once

#include <QDialog>
#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace ov::queuedeck {

class CViewerSettings;

class CArchiveJobsDlg : public QDialog {
    Q_OBJECT

public:
    CArchiveJobsDlg(CViewerSettings& settings, const QString& printer, std::vector<int> jobs,
                    QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

private:
    void OnChooseFolder();

    CViewerSettings& settings_;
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
