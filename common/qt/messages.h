// Modal message boxes, and the two entries of every Help menu. Texts are plain unless a format is given, so that a
// name from outside cannot pass for mark-up.
#pragma once

#include <QString>
#include <filesystem>

class QWidget;

namespace ov::qt {

void show_error(QWidget* parent, const QString& title, const QString& text);
void show_warning(QWidget* parent, const QString& title, const QString& text);
void show_information(QWidget* parent, const QString& title, const QString& text);

/// True for Yes. Return and Escape both mean No.
bool ask_yes_no(QWidget* parent, const QString& title, const QString& text, Qt::TextFormat format = Qt::PlainText);
/// An information with OK alone. False when it is closed without OK.
bool ask_to_go_on(QWidget* parent, const QString& title, const QString& text);

/// The program's name and version, a sentence on what it does, and the maker.
void show_about(QWidget* parent, const QString& program, const QString& purpose);
/// Opens a manual in the desktop's viewer, or says why it cannot.
void open_document(QWidget* parent, const std::filesystem::path& document);

} // namespace ov::qt
