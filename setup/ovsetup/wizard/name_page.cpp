/*
 * Asks for the printer's name and whether this computer serves it. A validator filters the name
 * while it is typed, and validatePage() catches the one case it lets through, an empty field. The
 * second answer decides whether the connection page or the remote host page comes next.
 */
#include "setup/ovsetup/wizard/name_page.h"

#include "qt/controls.h"
#include "qt/utf8.h"
#include "setup/install/printers.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

namespace ov::setup {
namespace {

/// Lets nothing be typed that a printer's name cannot hold.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& name, int&) const override
    {
        // An empty name must pass as unfinished, or the user could not clear the field to type
        // another.
        if (name.isEmpty())
            return Intermediate;
        return is_valid_printer_name(name.toStdString()) ? Acceptable : Invalid;
    }
};

} // namespace

CAddPrinterWizardPage3::CAddPrinterWizardPage3() : name_(new QLineEdit)
{
    QLabel* prompt = qt::paragraph(tr("Choose a name for the printer:"));
    prompt->setToolTip(tr("Name for the printer should not contain spaces, dashes or other special symbols"));
    name_->setToolTip(prompt->toolTip());
    name_->setValidator(new NameValidator(name_));
    registerField(fields::kName, name_);

    auto* served_here = new QRadioButton(tr("Yes (Host computer)"));
    served_here->setChecked(true);
    registerField(fields::kServedHere, served_here);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(name_);
    layout->addSpacing(15);
    layout->addWidget(qt::paragraph(tr("Is this computer the printer's host, which holds its queue and drives it?")));
    layout->addWidget(served_here);
    layout->addSpacing(5);
    // Not registered as a field: it excludes the button above, so kServedHere being false already
    // means a remote printer.
    layout->addWidget(new QRadioButton(tr("No (Remote Client computer)")));
}

void CAddPrinterWizardPage3::initializePage()
{
    // Continuing from the model page puts the model's own name here again, replacing whatever was
    // typed before.
    name_->setText(qt::to_qt(chosen_model().model_name));
    wizard()->setWindowTitle(tr("Add Printer Wizard -- installing %1").arg(qt::to_qt(chosen_model().display_name)));
}

bool CAddPrinterWizardPage3::validatePage()
{
    return require(name_->hasAcceptableInput(), tr("Please enter a valid name for printer to be installed."));
}

int CAddPrinterWizardPage3::nextId() const
{
    return field(fields::kServedHere).toBool() ? kConnectionPage : kRemoteHostPage;
}

} // namespace ov::setup
