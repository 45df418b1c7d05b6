/*
 * Gives wizard pages a lookup of the printer model whose row a field holds, and a check that
 * reports its own failure.
 */
#include "setup/ovsetup/wizard/wizard_page.h"

#include "qt/messages.h"

#include <QVariant>

namespace ov::setup {

const PrinterModel& CSetupWizardPage::chosen_model() const
{
    return PrinterModelTable()[field(fields::kModelRow).toInt()];
}

bool CSetupWizardPage::require(bool valid, const QString& complaint)
{
    if (!valid)
        qt::show_error(wizard(), tr("Error"), complaint);
    return valid;
}

} // namespace ov::setup
