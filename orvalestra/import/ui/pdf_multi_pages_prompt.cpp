/*
 * Builds a modal-style question with two exclusive answers and an optional box, whose states the
 * caller reads back once the dialog has closed.
 */
#include "import/ui/pdf_multi_pages_prompt.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ov::app {

CPDFMultiPagesPrompt::CPDFMultiPagesPrompt(const QString& fileName, bool hideForAll, QWidget* parent)
    : QDialog(parent), openAll_(new QRadioButton(tr("Do you want to open all pages?"), this)),
      skip_(new QRadioButton(tr("Skip this file"), this)),
      forAll_(new QCheckBox(tr("(Do this for all multi-page PDFs)"), this))
{
    setWindowTitle(tr("Multipage PDF: ") + fileName);
    // Radio buttons of one parent exclude each other, so reading openAll_ alone tells which answer
    // is chosen.
    openAll_->setChecked(true);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    // Escape or closing the window rejects the dialog but leaves the buttons as they were, so the
    // dialog's result matters too.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(openAll_);
    layout->addWidget(skip_);
    layout->addSpacing(32);
    layout->addWidget(forAll_);
    layout->addWidget(ok);
    // A hidden box stays unchecked, and IsForAllFiles then returns false.
    forAll_->setVisible(!hideForAll);
}

bool CPDFMultiPagesPrompt::IsOpenAllPages() const
{
    return openAll_->isChecked();
}

bool CPDFMultiPagesPrompt::IsForAllFiles() const
{
    return forAll_->isChecked();
}

} // namespace ov::app
