/*
 * Shows a one-line editor as a popup at a given point and hands back the trimmed text. The derived
 * dialogs differ only in their texts; ask_at moves the popup, blocks in exec and then reads the
 * field.
 */
#include "setup/ovsetup/dialogs/switch_dialog.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace ov::setup {
namespace {

constexpr int kFieldWidth = 260;

} // namespace

CSwitchDialog::CSwitchDialog(const Texts& texts, const QString& current, QWidget* parent)
    : QDialog(parent, Qt::Popup), field_(new QLineEdit(current))
{
    setWindowTitle(texts.title);
    setFocusPolicy(Qt::ClickFocus);
    // A popup has no frame of the desktop's to set it off from the window below.
    setStyleSheet("QDialog { border: 1px solid #346792; }");

    field_->setPlaceholderText(texts.placeholder);
    field_->setMinimumWidth(kFieldWidth);
    connect(field_, &QLineEdit::returnPressed, this, &QDialog::accept);

    auto* group = new QGroupBox(texts.group);
    (new QHBoxLayout(group))->addWidget(field_);
    (new QHBoxLayout(this))->addWidget(group);
    // With the old text selected, the first key typed replaces it.
    field_->selectAll();
    field_->setFocus();
}

QString CSwitchDialog::ask_at(const QPoint& position)
{
    move(position);
    exec();
    // Escape and Enter give the same result, since what exec returns is not used. Callers
    // recognize an unchanged field by comparing it with the text that they passed in.
    return field_->text().trimmed();
}

CSwitchConnectionDialog::CSwitchConnectionDialog(const QString& current, QWidget* parent)
    : CSwitchDialog(
          {tr("Printer Connection"), tr("New connection for the printer"), tr("<Connection for the printer>")}, current,
          parent)
{
}

CSwitchHostDialog::CSwitchHostDialog(const QString& current, QWidget* parent)
    : CSwitchDialog({tr("Printer Host"), tr("New host for the V.O.K. printer"), tr("<Host for the printer>")}, current,
                    parent)
{
}

} // namespace ov::setup
