// The wizard that asks for everything needed to install one printer. It installs nothing itself.
#pragma once

#include "setup/install/printers.h"

#include <QWizard>

namespace ov::qt {
class CSideBar;
}

namespace ov::setup {

class CAddPrinterWizardPage4;
class CAddPrinterWizardPage5;

class CAddPrinterWizard : public QWizard {
    Q_OBJECT

public:
    explicit CAddPrinterWizard(QWidget* parent = nullptr);

    /// Valid once the wizard is accepted.
    AddPrinterRequest request() const;

private:
    void show_edition();

    qt::CSideBar* side_bar_;
    CAddPrinterWizardPage4* remote_host_page_;
    CAddPrinterWizardPage5* connection_page_;
};

} // namespace ov::setup
