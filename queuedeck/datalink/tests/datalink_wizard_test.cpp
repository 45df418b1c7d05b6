#include "qt/address_edit.h"
#include "queuedeck/datalink/datalink_scan_page.h"
#include "queuedeck/datalink/datalink_wizard.h"
#include "quick_timing.h"
#include "stand_in_cutter.h"
#include "tests/support/qt/widgets.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <gmock/gmock.h>

namespace ov::queuedeck {
namespace {

using ov::test::click;
using ov::test::process_until;
using ov::test::screenshot;
using ov::test::visible;

struct Wizard : testing::Test {
    Wizard()
    {
        wizard.show();
        process_until([&] { return wizard.isVisible(); });
    }

    CDataLinkScanBarcodePage& scan_page() const
    {
        return *static_cast<CDataLinkScanBarcodePage*>(wizard.page(CDataLinkWizard::kScanPage));
    }

    CutterConnection connection{.usb = false};
    CDataLinkWizard wizard{connection, "Cutter Printer", nullptr, test::kQuickTiming};
    ov::test::MessageBoxes boxes;
};

TEST_F(Wizard, AsksForAnAddressThenScansWithTheCutterThere)
{
    test::StandInCutter cutter(test::barcode_script("D00000042"));
    EXPECT_FALSE(wizard.button(QWizard::CustomButton1)->isVisible());
    screenshot(wizard, "datalink connection");

    click(wizard, "Continue");
    EXPECT_THAT(boxes.await(), testing::ElementsAre("Warning: Please provide proper IP-address "));
    EXPECT_EQ(wizard.currentId(), CDataLinkWizard::kIntroPage);

    ov::test::type_into(visible<qt::CAddressEdit>(wizard), QString::fromStdString(cutter.address()));
    click(wizard, "Continue");
    ASSERT_EQ(wizard.currentId(), CDataLinkWizard::kScanPage);
    EXPECT_FALSE(connection.usb);
    EXPECT_EQ(connection.address.toStdString(), cutter.address());
    // The printer has no saved jobs, and the page keeps saying so while it scans on.
    EXPECT_TRUE(process_until([&] { return !scan_page().sheet().isEmpty(); }));
    EXPECT_EQ(scan_page().sheet(), "Cutter Printer has no saved job 42, so nothing is cut.");
    EXPECT_TRUE(process_until([&] { return scan_page().status() == "Status: Listening"; }));
    screenshot(wizard, "datalink scanning");

    ov::test::with_dialog([&] { click(wizard, "Instructions"); },
                          [](QWidget& popup) {
                              EXPECT_EQ(popup.windowTitle(), "Cutter Instructions");
                              screenshot(popup, "datalink instructions");
                          });

    // Going back stops the scanning: with the cutter gone, a scan that went on would say that it cannot reach it.
    click(wizard, "Go Back");
    EXPECT_EQ(wizard.currentId(), CDataLinkWizard::kIntroPage);
    cutter.finish();
    QCoreApplication::processEvents();
    const QString status = scan_page().status();
    const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    process_until([&] { return std::chrono::steady_clock::now() > later; });
    EXPECT_EQ(scan_page().status(), status);
}

TEST_F(Wizard, KeepsUsbWithoutAnAddress)
{
    click(wizard, "USB");
    EXPECT_FALSE(visible<qt::CAddressEdit>(wizard).isEnabled());
    click(wizard, "Continue");
    EXPECT_EQ(wizard.currentId(), CDataLinkWizard::kScanPage);
    EXPECT_TRUE(connection.usb);
    EXPECT_TRUE(boxes.take().empty());
    // With no cutter on USB, the page says so and keeps trying.
    EXPECT_TRUE(process_until([&] { return scan_page().status().startsWith("Recovering after communication error"); }));
}

} // namespace
} // namespace ov::queuedeck
