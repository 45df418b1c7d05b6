// A warning or question with "Do not show this message again", whose answer the preferences keep per kind.
#pragma once

#include "shell/records/warning_kinds.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;

namespace ov::app {

class CWarningDoNotShowAgainDlg : public QDialog {
    Q_OBJECT

public:
    CWarningDoNotShowAgainDlg(QWidget* parent, SAppPreferences& preferences);

    /// `kind` is a WarningKind; questions get a Cancel button.
    void SetMessage(const QString& text, int kind);

    /// 1 accepted, 0 rejected. A warning the user no longer wants is not shown, and gives its kind's answer.
    int exec() override;
    void accept() override;
    void reject() override;

private:
    SAppPreferences& preferences_;
    QLabel* label_;
    QCheckBox* check_box_;
    QDialogButtonBox* buttons_;
    bool do_not_show_ = false;
    int kind_ = -1;
    QString message_;
};

} // namespace ov::app
