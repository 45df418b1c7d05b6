/*
 * Lays out a wizard page that asks for a printer's name and one of two sizes. The name is proposed
 * from the model table and checked when the page is left.
 */
#include "setup/ovsetup/wizard/vok_page.h"

#include "qt/messages.h"
#include "qt/utf8.h"
#include "setup/install/printers.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace ov::setup {

CAddVokPrinterPage::CAddVokPrinterPage() : name_(new QLineEdit), large_(new QRadioButton(tr("Large")))
{
    name_->setMaxLength(kLongestPrinterName);
    registerField(fields::kVokName, name_);
    registerField(fields::kVokIsLarge, large_);
    connect(large_, &QRadioButton::toggled, this, &CAddVokPrinterPage::propose_name);

    auto* desktop = new QRadioButton(tr("Desktop"));
    // This is set before the page is shown, so one size is chosen from the start.
    desktop->setChecked(true);
    auto* size = new QGroupBox(tr("Size:"));
    auto* sizes = new QVBoxLayout(size);
    sizes->addWidget(desktop);
    sizes->addWidget(large_);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Name:"), name_);
    form->addRow(size);
}

void CAddVokPrinterPage::initializePage()
{
    propose_name();
}

bool CAddVokPrinterPage::validatePage()
{
    if (is_valid_printer_name(name_->text().toStdString()))
        return true;
    qt::show_warning(this, tr("Warning"),
                     tr("Please provide proper name for the printer. No spaces or special characters allowed."));
    return false;
}

void CAddVokPrinterPage::propose_name()
{
    // The large model's row directly follows the desktop one, so Large adds 1 to the index. Each
    // toggle of the size overwrites the name, a typed one included.
    name_->setText(qt::to_qt(PrinterModelTable()[VokDesktopModelIndex() + (large_->isChecked() ? 1 : 0)].model_name));
}

} // namespace ov::setup
