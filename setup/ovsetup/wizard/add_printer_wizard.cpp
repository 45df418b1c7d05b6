/*
 * Assembles the pages into one wizard and turns their answers into a single request. The pages
 * choose their own successors through nextId(), so the order in which they are added here does not
 * set the path. Most answers travel as registered wizard fields, while the host and the device are
 * asked of their pages directly, which is why those two pages are kept as members. The side
 * picture follows the chosen edition.
 */
#include "setup/ovsetup/wizard/add_printer_wizard.h"

#include "qt/controls.h"
#include "qt/side_bar.h"
#include "setup/ovsetup/wizard/auto_detect_page.h"
#include "setup/ovsetup/wizard/connection_page.h"
#include "setup/ovsetup/wizard/kind_page.h"
#include "setup/ovsetup/wizard/model_page.h"
#include "setup/ovsetup/wizard/name_page.h"
#include "setup/ovsetup/wizard/remote_host_page.h"
#include "setup/ovsetup/wizard/vok_page.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace ov::setup {
namespace {

/// Roomy enough for every page, so that the wizard keeps its size from first to last.
constexpr QSize kSize(720, 420);
constexpr QSize kSideBarSize(160, 220);
/// A V.O.K. printer's jobs name their system printer themselves.
constexpr const char* kVokDevice = "Driver";

QWizardPage* make_introduction()
{
    auto* page = new QWizardPage;
    page->setTitle(CAddPrinterWizard::tr("Add new Orvalestra printer"));
    (new QVBoxLayout(page))
        ->addWidget(qt::paragraph(CAddPrinterWizard::tr("This wizard will help you to add a new Orvalestra printer.")));
    return page;
}

} // namespace

CAddPrinterWizard::CAddPrinterWizard(QWidget* parent)
    : QWizard(parent), side_bar_(new qt::CSideBar(":/Main_Side", kSideBarSize)),
      remote_host_page_(new CAddPrinterWizardPage4), connection_page_(new CAddPrinterWizardPage5)
{
    setWindowTitle(tr("Add Printer Wizard"));
    setWizardStyle(MacStyle);
    setSideWidget(side_bar_);

    auto* kind_page = new CAskForPrinterTypePage;
    setPage(kIntroductionPage, make_introduction());
    setPage(kKindPage, kind_page);
    setPage(kModelPage, new CAddPrinterWizardPage2);
    setPage(kNamePage, new CAddPrinterWizardPage3);
    setPage(kRemoteHostPage, remote_host_page_);
    setPage(kConnectionPage, connection_page_);
    setPage(kAutoDetectPage, new CAutoDetectConnectionPage);
    setPage(kVokPage, new CAddVokPrinterPage);

    // The page id does not change when the user switches the edition on the kind page, so the
    // picture needs this signal as well as the next one.
    connect(kind_page, &CAskForPrinterTypePage::kind_changed, this, &CAddPrinterWizard::show_edition);
    connect(this, &QWizard::currentIdChanged, this, &CAddPrinterWizard::show_edition);
    resize(kSize);
}

// The introduction comes before the question of edition, so it has a neutral picture even if the
// user returns to it after choosing V.O.K.
void CAddPrinterWizard::show_edition()
{
    if (currentId() == kIntroductionPage)
        side_bar_->set_picture(":/Main_Side");
    else
        side_bar_->set_picture(field(fields::kIsVok).toBool() ? ":/Vok_Side" : ":/Tarsh_Side");
}

AddPrinterRequest CAddPrinterWizard::request() const
{
    const auto gateway_of = [](int row) { return std::string(PrinterModelTable()[row].gateway); };
    // V.O.K. answers come first because that path skips the model, name and host pages, whose
    // fields hold only defaults or leftovers. The large model's row directly follows the desktop
    // one.
    if (field(fields::kIsVok).toBool())
        return {.gateway = gateway_of(VokDesktopModelIndex() + (field(fields::kVokIsLarge).toBool() ? 1 : 0)),
                .name = field(fields::kVokName).toString().toStdString(),
                .device = kVokDevice};

    AddPrinterRequest request{.gateway = gateway_of(field(fields::kModelRow).toInt()),
                              .served_here = field(fields::kServedHere).toBool(),
                              .name = field(fields::kName).toString().toStdString()};
    // Only the page on the chosen path is asked. A remote printer gets a fixed device, since the
    // host computer is the one that drives it.
    if (request.served_here) {
        request.device = connection_page_->device().toStdString();
    } else {
        request.host = remote_host_page_->host().toStdString();
        request.device = kClientDevice;
    }
    return request;
}

} // namespace ov::setup
