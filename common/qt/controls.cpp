/*
 * Makes the small widgets that dialogs share and asks for a folder. The widgets are created
 * without a parent, so each belongs to the caller until a layout or a parent widget takes it over.
 */
#include "qt/controls.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>

namespace ov::qt {

QLabel* paragraph(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QLabel* field_label(const QString& text, QWidget* field)
{
    auto* label = new QLabel(text);
    // Typing the mnemonic of the text, as Alt+N for "&Name", moves the focus to the buddy.
    label->setBuddy(field);
    return label;
}

QWidget* ok_cancel_buttons(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

// Qt's own dialog is asked for in place of the desktop's.
QString choose_folder(QWidget* parent, const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent, title, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks |
                                                 QFileDialog::DontUseNativeDialog);
}

} // namespace ov::qt
