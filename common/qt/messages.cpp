/*
 * Shows modal boxes and turns the button pressed into a bool. The error, warning and information
 * functions share one helper and differ only in their icon, while the two questions build their
 * own boxes because their buttons decide the result. Opening a document falls back on a warning
 * box when it fails.
 */
#include "qt/messages.h"

#include "qt/application.h"
#include "qt/utf8.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace ov::qt {
namespace {

// Gives the free functions here a tr() and a translation context of their own.
struct Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

void show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // Left to itself the box guesses the format, and a text holding <b> could be shown as mark-up.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void show_error(QWidget* parent, const QString& title, const QString& text)
{
    show_box(QMessageBox::Critical, parent, title, text);
}

void show_warning(QWidget* parent, const QString& title, const QString& text)
{
    show_box(QMessageBox::Warning, parent, title, text);
}

void show_information(QWidget* parent, const QString& title, const QString& text)
{
    show_box(QMessageBox::Information, parent, title, text);
}

bool ask_yes_no(QWidget* parent, const QString& title, const QString& text, Qt::TextFormat format)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(format);
    // Return presses the default button. Escape and closing the box also give No, the only button
    // with a rejecting role.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool ask_to_go_on(QWidget* parent, const QString& title, const QString& text)
{
    // With one button only, closing the box would count as pressing it.
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Hidden, the button still belongs to the box, so Escape or closing gives Cancel and the
    // function returns false.
    box.button(QMessageBox::Cancel)->hide();
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Ok;
}

void show_about(QWidget* parent, const QString& program, const QString& purpose)
{
    // One arg() call fills all four places, so a "%3" inside a value is not taken for a place.
    QMessageBox::about(parent, Messages::tr("About %1").arg(program),
                       QString("<p><b>%1</b> %2</p><p>%3</p><p>&copy; %4</p>")
                           .arg(program, QCoreApplication::applicationVersion(), purpose, kOrganisation));
}

void open_document(QWidget* parent, const std::filesystem::path& document)
{
    const QString path = to_qt(document);
    // Tested first, so that a missing file gets its own message and is not blamed on the lack of a
    // viewer.
    if (!QFileInfo::exists(path))
        show_warning(parent, Messages::tr("Warning"), Messages::tr("The document %1 is missing.").arg(path));
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        show_warning(parent, Messages::tr("Warning"), Messages::tr("No program was found to open %1.").arg(path));
}

} // namespace ov::qt
