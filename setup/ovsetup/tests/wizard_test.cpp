/*
 * Drives a shown wizard by the captions on its buttons, and checks the request that comes out and
 * the refusals on the way. The fixture's temporary directory holds both the device tree and the
 * settings, so a test plugs in a printer by writing a file. Lists and searches are answered in the
 * background, so a test waits for the answer before it relies on one. Where a whole request is
 * compared, the order is gateway, served here, name, host and device. The last test needs no
 * wizard and checks how a queue's address becomes a port.
 */
#include "formats/spool_hosts.h"
#include "platform/usb.h"
#include "qt/address_edit.h"
#include "setup/ovsetup/local_printers.h"
#include "setup/ovsetup/wizard/add_printer_wizard.h"
#include "tests/support/support.h"
#include "wizard_driver.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QThreadPool>
#include <gmock/gmock.h>

namespace ov::setup {
namespace {

using test::click;
using test::screenshot;
using test::visible;
using testing::FieldsAre;
using testing::HasSubstr;

class Wizard : public testing::Test {
protected:
    Wizard() { wizard.show(); }
    // This body runs before the members are destroyed, so a background task that is still running
    // keeps its directory and environment variables until it ends.
    ~Wizard() override { QThreadPool::globalInstance()->waitForDone(); }

    AddPrinterRequest finish()
    {
        click(wizard, "Done");
        EXPECT_EQ(wizard.result(), QDialog::Accepted);
        return wizard.request();
    }
    /// What the wizard complains of when this button is clicked.
    std::string refusal(const QString& button)
    {
        // The page is noted before the click, because a button that was accepted after all would
        // move the wizard on.
        const int page = wizard.currentId();
        click(wizard, button);
        EXPECT_EQ(wizard.currentId(), page);
        return boxes.take().at(0);
    }
    void go_back(int pages)
    {
        while (pages-- > 0)
            click(wizard, "Go Back");
    }
    // Hidden labels are passed over, since the pages not on show keep their labels and texts too.
    bool shows(const QString& text)
    {
        return std::ranges::any_of(wizard.findChildren<QLabel*>(),
                                   [&](QLabel* label) { return label->isVisible() && label->text().contains(text); });
    }
    // The number in the device name decides the port that is reported: lp1 becomes USB002 and lp2
    // becomes USB003.
    void plug_in(const std::string& device, const std::string& id)
    {
        root.write("sys/class/usbmisc/" + device + "/device/ieee1284_id", id);
    }
    void pick_first(const QString& button, const QString& picture, const QString& choice = {})
    {
        // The dialog runs its own event loop inside the click, so the steps to take in it must be
        // handed over beforehand.
        test::with_dialog([&] { click(wizard, button); },
                          [&](QWidget& dialog) {
                              QListWidget& list = visible<QListWidget>(dialog);
                              // The list may still be empty when the dialog opens, and row 0 can
                              // be selected only once it exists.
                              test::process_until([&] { return list.count() > 0; });
                              list.setCurrentRow(0);
                              if (!choice.isEmpty())
                                  click(dialog, choice);
                              screenshot(dialog, picture);
                              click(dialog, "OK");
                          });
    }

    // The order of these members matters. The variables need the directory's path, and the wizard
    // comes last so that it is built in the prepared environment and destroyed before it.
    const test::TempDataRoot root;
    const test::ScopedEnv devices{kDeviceRootVariable, root.path()};
    const test::ScopedEnv no_cups{"CUPS_SERVER", root / "no-cups"};
    test::MessageBoxes boxes;
    CAddPrinterWizard wizard;
};

TEST_F(Wizard, ANetworkPrinter)
{
    screenshot(wizard, "wizard introduction");
    go_on(wizard);
    screenshot(wizard, "wizard kind");
    go_on(wizard);
    screenshot(wizard, "wizard model");
    // The rows from the V.O.K. models onwards are not offered here, so they are not in this count.
    EXPECT_EQ(visible<QComboBox>(wizard).count(), 48);
    choose_model(wizard, "Epson Stylus 7800");
    screenshot(wizard, "wizard name");
    EXPECT_EQ(wizard.windowTitle(), "Add Printer Wizard -- installing Epson Stylus 7800");

    go_on(wizard);
    EXPECT_EQ(refusal("Done"), "Error: Please enter a valid local port or driver name.");
    click(wizard, "Local Network");
    EXPECT_EQ(refusal("Done"), "Error: Please enter a valid IP-address.");
    test::type_into(visible<qt::CAddressEdit>(wizard), "192.168.001.020");
    screenshot(wizard, "wizard connection");
    EXPECT_THAT(finish(), FieldsAre("epson7800", true, "Epson7800", "127.0.0.1", "192.168.1.20/9100"));
}

TEST_F(Wizard, AUsbPrinterWithANameThatTheServerCanHold)
{
    plug_in("lp1", "MFG:EPSON;MDL:Stylus Pro 3880;");
    start_with_model(wizard, "Epson Stylus 3880");
    type_text(wizard, "");
    EXPECT_EQ(refusal("Continue"), "Error: Please enter a valid name for printer to be installed.");
    // The space, the dash and the slash are refused while typing, and the name stops at 63
    // characters: "abc" and 60 of the 70 x's.
    type_text(wizard, "a b-c/" + QString(70, 'x'));
    go_on(wizard);
    pick_first("Ports...", "ports", "Windows Driver Name");
    EXPECT_THAT(finish(), FieldsAre("epson3880", true, "abc" + std::string(60, 'x'), "127.0.0.1", "USB002"));
}

TEST_F(Wizard, ARemotePrinter)
{
    add_to_ov_hosts("studio");
    start_with_model(wizard, "HP 130");
    click(wizard, "No (Remote Client computer)");
    go_on(wizard);
    EXPECT_EQ(refusal("Done"), "Error: Please enter a valid name for host computer.");
    pick_first("Hosts...", "hosts");
    screenshot(wizard, "wizard remote host");
    EXPECT_THAT(wizard.request(), FieldsAre("HP130", false, "HP130", "studio", "client"));

    // The name "studio" is still in its field, but once the address is chosen only the address
    // counts, and that is empty.
    click(wizard, "IP address:");
    EXPECT_EQ(refusal("Done"), "Error: Please enter a valid IP-address for host computer.");
    test::type_into(visible<qt::CAddressEdit>(wizard), "10.0.0.7");
    EXPECT_EQ(finish().host, "10.0.0.7");
}

TEST_F(Wizard, AVokPrinter)
{
    go_on(wizard);
    click(wizard, "V.O.K.");
    go_on(wizard);
    // Unlike the name page, this one lets such names be typed and objects only at the end.
    for (const QString name : {"", "my printer", "a-b"}) {
        type_text(wizard, name);
        EXPECT_THAT(refusal("Done"), HasSubstr("Warning: Please provide proper name"));
    }
    type_text(wizard, QString(64, 'x'));
    EXPECT_EQ(wizard.request().name.size(), 63u);
    click(wizard, "Large");
    screenshot(wizard, "wizard vok");
    EXPECT_THAT(finish(), FieldsAre("voklarge", true, "VokLarge", "127.0.0.1", "Driver"));
}

TEST_F(Wizard, ASystemPrinterMustBeChosen)
{
    start_with_model(wizard, "Epson SureColor P7000 Violet");
    go_on(wizard);
    EXPECT_TRUE(shows("Choose system Epson SC-P7000 Violet Series printer."));
    EXPECT_EQ(refusal("Done"), "Error: Please choose system printer.");
    // The page's own query for queues clears the list when its answer arrives. That answer must be
    // delivered first, or it would wipe out the two entries added below.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();

    QListWidget& queues = visible<QListWidget>(wizard);
    queues.addItems({"Office", "EPSON_SC_P7000"});
    queues.setCurrentRow(1);
    screenshot(wizard, "wizard system printer");
    EXPECT_EQ(finish().device, "EPSON_SC_P7000");
}

TEST_F(Wizard, DetectionMustSucceedBeforeItCanBeFinished)
{
    // The broadcast address cannot be resolved and the one USB printer is of another make, so both
    // halves of the search come up empty.
    root.write("settings.ini", "[Discovery]\nBroadcastAddress=127.invalid\n");
    plug_in("lp0", "MFG:EPSON;");
    start_with_model(wizard, "Canon Pro-1000");
    go_on(wizard);
    screenshot(wizard, "wizard connection canon");
    go_on(wizard);
    ASSERT_TRUE(test::process_until([&] { return shows("Printer is not detected"); }));
    screenshot(wizard, "wizard not detected");
    EXPECT_FALSE(test::button(wizard, "Done").isEnabled());

    plug_in("lp2", "MFG:Canon;");
    // Only entering the page starts a search, so the newly plugged printer is found by going back
    // and forth.
    go_back(1);
    go_on(wizard);
    ASSERT_TRUE(test::process_until([&] { return shows("PRO-1000 series was detected at USB port USB003"); }));
    screenshot(wizard, "wizard detected");
    EXPECT_EQ(finish().device, "auto");
}

TEST_F(Wizard, GoingBackEndsTheSearchAndLeavesNoTraceOfTheModel)
{
    root.write("settings.ini", "[Discovery]\nBroadcastAddress=127.0.0.1\nPort=9\n");
    start_with_model(wizard, "Canon Pro-4000");
    go_on(wizard);
    go_on(wizard);
    EXPECT_TRUE(shows("Wait.. Looking for PRO-4000"));
    screenshot(wizard, "wizard searching");
    go_back(1);
    // A search that ran on would take twelve seconds.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(8000));

    click(wizard, "Local Network");
    EXPECT_EQ(refusal("Done"), "Error: Please enter a valid IP-address.");
    go_back(2);
    choose_model(wizard, "Epson Stylus 9880");
    go_on(wizard);
    // The Canon model left the network choice and the text "Ethernet or USB" in controls that all
    // models share. Neither may survive the change of model.
    EXPECT_TRUE(test::button(wizard, "Local Port").isChecked());
    EXPECT_EQ(refusal("Done"), "Error: Please enter a valid local port or driver name.");
}

TEST(Ports, AQueuesPortIsADeviceThatTheGatewaysOpen)
{
    // A socket address gives host and port, with 9100 where none is named, and loses its path and
    // query. A bracketed IPv6 address and other schemes fall back to the queue's name, except that
    // USB gives plain "usb".
    const std::pair<const char*, const char*> cases[] = {
        {"socket://10.0.0.5", "10.0.0.5/9100"}, {"socket://plotter:9101/?waiteof=false", "plotter/9101"},
        {"socket://[fe80::1]", "Queue"},        {"usb://EPSON/Stylus%20Pro%207800?serial=1", "usb"},
        {"ipp://plotter/ipp/print", "Queue"},
    };
    for (const auto& [uri, port] : cases)
        EXPECT_EQ(port_of_queue("Queue", uri), port) << uri;
}

} // namespace
} // namespace ov::setup
