// A tool window that narrows the saved jobs to those whose chosen column matches a pattern.
#pragma once

#include <QDialog>
#include <QRegularExpression>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ov::queuedeck {

enum class PatternSyntax { RegularExpression = 0, Wildcard = 1, FixedString = 2 };

/// What a pattern of that syntax means; case matters when `case_sensitive` is set.
QRegularExpression filter_expression(const QString& pattern, PatternSyntax syntax, bool case_sensitive);

class CFilterDlg : public QDialog {
    Q_OBJECT

public:
    explicit CFilterDlg(QWidget* parent = nullptr);

signals:
    void SignalFilterRegExpChanged(const QRegularExpression& expression);
    void SignalSortingColumnChanged(int column);
    void SignalCaseSensitivityChanged(bool case_sensitive);
    void SignalDlgClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void filterRegExpChanged();

    QLineEdit* pattern_;
    QComboBox* syntax_;
    QComboBox* column_;
    QCheckBox* case_sensitive_filter_;
    QCheckBox* case_sensitive_sorting_;
};

} // namespace ov::queuedeck
