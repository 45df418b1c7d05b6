// Shows a saved job's description as plain text and puts the edited text in its place.
#pragma once

#include <QDialog>
#include <filesystem>

class QTextEdit;

namespace ov::queuedeck {

class CJobEditDlg : public QDialog {
    Q_OBJECT

public:
    explicit CJobEditDlg(QWidget* parent = nullptr);

    /// False when the file cannot be read; the text then stays as it was.
    bool LoadFile(const std::filesystem::path& path);
    void accept() override;

private:
    QTextEdit* text_;
    std::filesystem::path path_;
    /// The description's own line ends are kept.
    bool crlf_ = false;
};

} // namespace ov::queuedeck
