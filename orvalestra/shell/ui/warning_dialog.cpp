/*
 * Shows a warning that the user can silence, with the choice kept per kind of warning in the
 * preferences. SetMessage must come before exec, since it looks up whether this kind is already
 * silenced; exec then either shows the dialog or returns the remembered answer at once.
 */
#include "shell/ui/warning_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ov::app {

CWarningDoNotShowAgainDlg::CWarningDoNotShowAgainDlg(QWidget* parent, SAppPreferences& preferences)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint), preferences_(preferences),
      label_(new QLabel(this)), check_box_(new QCheckBox(tr("Do not show this message again"), this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(check_box_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &CWarningDoNotShowAgainDlg::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &CWarningDoNotShowAgainDlg::reject);
}

void CWarningDoNotShowAgainDlg::SetMessage(const QString& text, int kind)
{
    message_ = text;
    kind_ = kind;
    label_->setText(text);
    const std::optional<WarningKindRow> row = WarningKindFor(kind);
    // A kind without a row has nowhere to keep the choice, so its message is shown.
    do_not_show_ = row && preferences_.*row->do_not_show;
    if (row && row->has_cancel && !buttons_->button(QDialogButtonBox::Cancel))
        buttons_->addButton(QDialogButtonBox::Cancel);
}

int CWarningDoNotShowAgainDlg::exec()
{
    if (!do_not_show_)
        return QDialog::exec();
    const std::optional<WarningKindRow> row = WarningKindFor(kind_);
    return row && row->remembered_answer ? Accepted : Rejected;
}

// OK stores the box's state either way, so an unticked box writes false.
void CWarningDoNotShowAgainDlg::accept()
{
    const std::optional<WarningKindRow> row = WarningKindFor(kind_);
    do_not_show_ = row && check_box_->isChecked();
    if (row)
        preferences_.*row->do_not_show = do_not_show_;
    QDialog::accept();
}

// Cancel stores the choice only for kinds whose row has stored_on_cancel; for others the
// preference stays as it was.
void CWarningDoNotShowAgainDlg::reject()
{
    const std::optional<WarningKindRow> row = WarningKindFor(kind_);
    do_not_show_ = check_box_->isChecked();
    if (row && row->stored_on_cancel)
        preferences_.*row->do_not_show = do_not_show_;
    QDialog::reject();
}

} // namespace ov::app
