/*
 * Offers the models in a list and registers the selected row as the field from which later pages
 * and the request find the model.
 */
#include "setup/ovsetup/wizard/model_page.h"

#include "qt/controls.h"
#include "qt/utf8.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ov::setup {
namespace {

constexpr int kVisibleModels = 14;

} // namespace

CAddPrinterWizardPage2::CAddPrinterWizardPage2()
{
    setTitle(tr("Choose printer"));

    auto* models = new QComboBox;
    // Models are added from row 0 without gaps, so a list index is also a table row. Sorting or
    // filtering here would select the wrong model.
    for (const PrinterModel& model : PrinterModelTable().first(VokDesktopModelIndex()))
        models->addItem(qt::to_qt(model.display_name));
    models->setMaxVisibleItems(kVisibleModels);
    registerField(fields::kModelRow, models);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(qt::paragraph(tr("Choose the type of printer that you would like to install:")));
    layout->addWidget(models);
}

} // namespace ov::setup
