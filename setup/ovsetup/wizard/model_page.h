// The wizard's list of printer models.
#pragma once

#include "setup/ovsetup/wizard/wizard_page.h"

namespace ov::setup {

class CAddPrinterWizardPage2 : public CSetupWizardPage {
    Q_OBJECT

public:
    CAddPrinterWizardPage2();
};

} // namespace ov::setup
