// "Listen...": the folder that the hot folder follows and the thresholds at which its pages are printed.
#pragma once

#include "import/core/hot_folder.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace ov::app {

class CListenDialog : public QDialog {
    Q_OBJECT

public:
    explicit CListenDialog(QWidget* parent = nullptr);

    /// What the dialog was accepted with.
    const HotFolderSettings& Settings() const { return settings_; }

public slots:
    /// Stays open with a warning unless the folder exists.
    void accept() override;
    void OnBrowse();

private:
    QLineEdit* folder_;
    QGroupBox* coverageGroup_;
    QSpinBox* coverage_;
    QGroupBox* imagesGroup_;
    QSpinBox* images_;
    QGroupBox* timeGroup_;
    QSpinBox* hours_;
    QSpinBox* minutes_;
    HotFolderSettings settings_;
};

} // namespace ov::app
