#include "queuedeck/job_edit_dialog.h"

#include "platform/files.h"
#include "qt/controls.h"
#include "qt/messages.h"
#include "qt/utf8.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace ov::queuedeck {

CJobEditDlg::CJobEditDlg(QWidget* parent) : QDialog(parent), text_(new QTextEdit)
{
    setWindowTitle(tr("Edit Job"));
    text_->setAcceptRichText(false);
    text_->setLineWrapMode(QTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(qt::ok_cancel_buttons(*this));
    resize(900, 700);
}

bool CJobEditDlg::LoadFile(const std::filesystem::path& path)
{
    std::string text;
    try {
        text = read_file(path);
    } catch (const std::system_error&) {
        return false;
    }
    path_ = path;
    crlf_ = text.find("\r\n") != std::string::npos;
    text_->setPlainText(qt::to_qt(text));
    return true;
}

void CJobEditDlg::accept()
{
    std::string text = text_->toPlainText().toStdString();
    if (crlf_) {
        std::string with_cr;
        for (const char c : text) {
            if (c == '\n')
                with_cr += '\r';
            with_cr += c;
        }
        text = std::move(with_cr);
    }
    try {
        // Beside the old one first, so that a failure leaves the job as it was.
        replace_file(path_, text);
    } catch (const std::system_error& error) {
        qt::show_warning(this, tr("Queuedeck"),
                         tr("Cannot write file %1:\n%2.").arg(qt::to_qt(path_), qt::to_qt(error.what())));
        return;
    }
    QDialog::accept();
}

} // namespace ov::queuedeck
