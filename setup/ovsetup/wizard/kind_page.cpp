/*
 * Asks for the edition and sends the wizard down one of two paths, to the V.O.K. page or to the
 * list of models. The answer is kept as a wizard field.
 */
#include "setup/ovsetup/wizard/kind_page.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariant>

namespace ov::setup {

CAskForPrinterTypePage::CAskForPrinterTypePage()
{
    auto* tarsh = new QRadioButton(tr("Tarsh"));
    auto* vok = new QRadioButton(tr("V.O.K."));
    tarsh->setChecked(true);
    registerField(fields::kIsVok, vok);
    // One connection is enough, because choosing Tarsh switches this button off and so toggles it
    // too.
    connect(vok, &QRadioButton::toggled, this, &CAskForPrinterTypePage::kind_changed);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("What kind of printer is getting installed?")));
    layout->addWidget(tarsh);
    layout->addWidget(vok);
    layout->addStretch();
}

int CAskForPrinterTypePage::nextId() const
{
    return field(fields::kIsVok).toBool() ? kVokPage : kModelPage;
}

} // namespace ov::setup
