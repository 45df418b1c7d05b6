// Asks, when a PDF of many pages is dropped on the layout, whether all its pages are to be opened.
#pragma once

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace ov::app {

class CPDFMultiPagesPrompt : public QDialog {
    Q_OBJECT
public:
    /// `hideForAll` hides the box that applies the answer to the rest of the files.
    CPDFMultiPagesPrompt(const QString& fileName, bool hideForAll, QWidget* parent = nullptr);

    bool IsOpenAllPages() const;
    bool IsForAllFiles() const;

private:
    QRadioButton* openAll_;
    QRadioButton* skip_;
    QCheckBox* forAll_;
};

} // namespace ov::app
