// Small controls that dialogs have in common. A layout takes each of them over.
#pragma once

#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace ov::qt {

/// A label whose text wraps.
QLabel* paragraph(const QString& text = {});
/// A label that names `field`, to assistive tools too.
QLabel* field_label(const QString& text, QWidget* field);
/// OK accepts the dialog, Cancel rejects it.
QWidget* ok_cancel_buttons(QDialog& dialog);
/// Asks for a folder, starting at `start`, with links left as they are; empty when none is chosen.
QString choose_folder(QWidget* parent, const QString& title, const QString& start = "/");

} // namespace ov::qt
