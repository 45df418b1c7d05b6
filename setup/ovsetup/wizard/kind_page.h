// The wizard's question for the printer's edition: Tarsh, driven by a gateway of ours, or V.O.K.
#pragma once

#include "setup/ovsetup/wizard/wizard_page.h"

namespace ov::setup {

class CAskForPrinterTypePage : public CSetupWizardPage {
    Q_OBJECT

public:
    CAskForPrinterTypePage();

    int nextId() const override;

signals:
    void kind_changed();
};

} // namespace ov::setup
