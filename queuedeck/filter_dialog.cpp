#include "queuedeck/filter_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace ov::queuedeck {

QRegularExpression filter_expression(const QString& pattern, PatternSyntax syntax, bool case_sensitive)
{
    QString expression = pattern;
    if (syntax == PatternSyntax::Wildcard)
        expression = QRegularExpression::wildcardToRegularExpression(pattern);
    else if (syntax == PatternSyntax::FixedString)
        expression = QRegularExpression::escape(pattern);
    // A wildcard matches the whole text, as a file name does; the other two match anywhere in it.
    if (syntax == PatternSyntax::Wildcard && pattern.isEmpty())
        expression.clear();
    return QRegularExpression(expression, case_sensitive ? QRegularExpression::NoPatternOption
                                                         : QRegularExpression::CaseInsensitiveOption);
}

CFilterDlg::CFilterDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      pattern_(new QLineEdit), syntax_(new QComboBox), column_(new QComboBox),
      case_sensitive_filter_(new QCheckBox(tr("Case sensitive filter"))),
      case_sensitive_sorting_(new QCheckBox(tr("Case sensitive sorting")))
{
    setWindowTitle(tr("Filter"));
    syntax_->addItem(tr("Regular expression"), static_cast<int>(PatternSyntax::RegularExpression));
    syntax_->addItem(tr("Wildcard"), static_cast<int>(PatternSyntax::Wildcard));
    syntax_->addItem(tr("Fixed string"), static_cast<int>(PatternSyntax::FixedString));
    column_->addItems({tr("Job"), tr("Host"), tr("User"), tr("Date/Time"), tr("Name")});
    case_sensitive_filter_->setChecked(true);
    case_sensitive_sorting_->setChecked(true);

    auto* layout = new QGridLayout(this);
    const auto add_row = [&](int row, const QString& text, QWidget* field) {
        auto* label = new QLabel(text);
        label->setBuddy(field);
        layout->addWidget(label, row, 0);
        layout->addWidget(field, row, 1, 1, 2);
    };
    add_row(0, tr("&Filter pattern:"), pattern_);
    add_row(1, tr("Filter &syntax:"), syntax_);
    add_row(2, tr("Filter &column:"), column_);
    layout->addWidget(case_sensitive_filter_, 3, 0, 1, 2);
    layout->addWidget(case_sensitive_sorting_, 3, 2);

    connect(pattern_, &QLineEdit::textChanged, this, &CFilterDlg::filterRegExpChanged);
    connect(syntax_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CFilterDlg::filterRegExpChanged);
    connect(case_sensitive_filter_, &QCheckBox::toggled, this, &CFilterDlg::filterRegExpChanged);
    connect(column_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CFilterDlg::SignalSortingColumnChanged);
    connect(case_sensitive_sorting_, &QCheckBox::toggled, this, &CFilterDlg::SignalCaseSensitivityChanged);
}

void CFilterDlg::filterRegExpChanged()
{
    emit SignalFilterRegExpChanged(filter_expression(pattern_->text(),
                                                     static_cast<PatternSyntax>(syntax_->currentData().toInt()),
                                                     case_sensitive_filter_->isChecked()));
}

void CFilterDlg::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    emit SignalFilterRegExpChanged({});
    emit SignalDlgClosed();
}

} // namespace ov::queuedeck
