/*
 * Drives a real set-up window through its buttons, context menus and dialogs, then checks the rows
 * it lists, the message boxes it raises and the files left in a temporary data root. Printers are
 * either written into the configuration before the window opens or added through the wizard, and
 * small shell scripts play the gateway programs that it queries. The window hands its work to a
 * thread, so the tests run the event loop until the expected state appears instead of checking
 * straight after a click. The relay test also runs a private CUPS scheduler, to which CUPS_SERVER
 * points while it lives.
 */
#include "formats/printer_models.h"
#include "formats/query_reply.h"
#include "formats/queue_files.h"
#include "platform/cups/queues.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/path_checks.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/socket.h"
#include "qt/address_edit.h"
#include "setup/ovsetup/setup_window.h"
#include "tests/support/support.h"
#include "wizard_driver.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QTreeView>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ov::setup {
namespace {

using test::click;
using test::screenshot;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using Rows = std::vector<std::string>;

// The single pair of braces takes the path of the picture to print; fmt::format fills it in, so
// literal braces added to this text would have to be doubled.
constexpr const char* kOneInchJob = "JOBNAME:job\nIMAGES:1\nCOPIES:1\nMEDIA TYPE:1\nINKSET:0\nPAGES:1\nPAGE: 0 0 1 1\n"
                                    "MEDIA SIZE:-2\nCUSTOM SIZE: 1 1\nDPI:360\n"
                                    "REGION:0\nFILENAME:{}\nFILETYPE:6\nPOSITION: 0 0 180 180\n";

// A refused connection arrives as a std::system_error and counts as "not yet", which lets a caller
// poll this while the listener starts. The connection is dropped as soon as it is made.
bool is_listener_up()
{
    try {
        return bool(tcp_connect("127.0.0.1", tcpmux_port()));
    } catch (const std::system_error&) {
        return false;
    }
}

/// A CUPS scheduler of the test's own, whose backends and filters are the system's and the relay's. It runs as root,
/// as the system's does: for a user, as the root of a user namespace of the user's own, in which the user's files are
/// root's, or through sudo. Its folder belongs to that root while it runs.
class TestScheduler {
public:
    explicit TestScheduler(const fs::path& folder) : home_(folder / "cups")
    {
        // CUPS looks for its programs under one ServerBin only, so the system's programs and the
        // relay's are brought together in one tree of links.
        const fs::path server_bin = home_ / "serverbin";
        fs::create_directories(home_ / "spool/tmp");
        for (const fs::directory_entry& kind : fs::directory_iterator(kSystemServerBin)) {
            fs::create_directories(server_bin / kind.path().filename());
            if (kind.is_directory())
                for (const fs::directory_entry& program : fs::directory_iterator(kind.path())) {
                    // An installed product's relay programs give way to this build's.
                    const fs::path name = program.path().filename();
                    // The two names are linked to this build further down, and create_symlink
                    // throws when the name is already taken.
                    if (name != "orvalestra-relay" && name != "ovrelay")
                        fs::create_symlink(program.path(), server_bin / kind.path().filename() / name);
                }
        }
        // CUPS runs as root only programs that root alone may change, and so does not list a backend in a user's
        // tree: there the scheduler gets a copy of the product of its own, which its root makes.
        fs::path product = test::product_dir();
        // Stays empty when the product can be used where it lies. Otherwise it holds the source of
        // the copy, while `product` moves on to the place where the copy will be.
        std::string copied;
        if (!only_root_may_write(product / "spool/cups/orvalestra-relay")) {
            copied = product;
            product = home_ / "product";
        }
        // With a copied product both links dangle for now: the shell script makes the copy before
        // it starts the scheduler.
        fs::create_symlink(product / "spool/cups/orvalestra-relay", server_bin / "backend/orvalestra-relay");
        fs::create_symlink(product / "spool/cups/ovrelay", server_bin / "filter/ovrelay");
        const fs::path socket = home_ / "cups.sock";
        // Listening on a socket file in its own folder keeps this scheduler off the port of the
        // system's. The policy names no user and asks for no password, so the test may create
        // queues as an ordinary user.
        replace_file(home_ / "cupsd.conf", fmt::format("Listen {}\nBrowsing No\nWebInterface No\n<Policy default>\n"
                                                       "<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n",
                                                       socket.string()));
        // {0} is the scheduler's folder and {1} the tree of links. State, spool and logs all stay
        // inside the folder, apart from those of the system's scheduler.
        replace_file(home_ / "cups-files.conf",
                     fmt::format("ServerRoot {0}\nStateDir {0}\nCacheDir {0}\nRequestRoot {0}/spool\n"
                                 "TempDir {0}/spool/tmp\nServerBin {1}\nErrorLog {0}/error_log\n"
                                 "AccessLog {0}/access_log\nPageLog {0}/page_log\n",
                                 home_.string(), server_bin.string()));
        // After -c and the script, "sh" becomes $0, the folder $1 and the product to copy $2. An
        // empty `copied` is still passed as an argument, and the script's -z test then skips the
        // copy.
        const std::vector<std::string> command = test::as_root({"/bin/sh", "-c", kRunAsRoot, "sh", home_, copied});
        // The script's `cat` blocks on this pipe for as long as it stays open, and that is what
        // keeps the scheduler running.
        scheduler_.emplace(Command{.program = command.front(),
                                   .arguments = {command.begin() + 1, command.end()},
                                   .input = Redirect::Piped,
                                   .output = Redirect::Null,
                                   .error = Redirect::Null});
        server_.emplace("CUPS_SERVER", socket.string());
        // Starting, the scheduler sets the modes of its folder, which shuts a user out for a moment.
        test::eventually([&] {
            // With an error code, exists() answers false while the folder is closed to this user;
            // the other overload would throw and end the wait.
            std::error_code out_of_reach;
            return fs::exists(socket, out_of_reach);
        });
    }
    ~TestScheduler()
    {
        // The end of its input stops the scheduler and gives its folder back, also when the test itself is killed.
        scheduler_->close();
    }
    TestScheduler(const TestScheduler&) = delete;
    TestScheduler& operator=(const TestScheduler&) = delete;

    /// Why no scheduler can be had here; nothing when one can.
    static std::optional<std::string> why_not()
    {
        if (std::optional<std::string> why = test::why_not_installed("/usr/sbin/cupsd", "tests", "cups-daemon"))
            return why;
        if (const std::optional<std::string> why = test::why_root_is_out_of_reach())
            return "a CUPS scheduler that runs backends as root: " + *why;
        return std::nullopt;
    }

private:
    static constexpr const char* kSystemServerBin = "/usr/lib/cups";
    /// Takes the folder ($1) for root, copies the product ($2) into it if asked, runs the scheduler until its input
    /// ends, then gives everything in the folder back to its owner, who is 0 to a user namespace's root. There the
    /// system's programs belong to nobody, and CUPS would run none of them: the scheduler gets copies of those that
    /// can be read.
    static constexpr const char* kRunAsRoot =
        R"sh(owner=$(stat -c %u:%g "$1") && chown -hR 0:0 "$1" && { [ -z "$2" ] || cp -R "$2" "$1/product"; } &&
           for program in "$1"/serverbin/*/*; do
               [ "$(stat -L -c %u "$program")" = 0 ] || ! cp "$program" "$program.copy" 2>/dev/null ||
                   mv -f "$program.copy" "$program"
           done &&
           { /usr/sbin/cupsd -f -c "$1/cupsd.conf" -s "$1/cups-files.conf" & }
           cat >/dev/null
           kill $! 2>/dev/null; wait
           chown -hR "$owner" "$1")sh";

    fs::path home_;
    std::optional<Child> scheduler_;
    std::optional<test::ScopedEnv> server_;
};

// The members are built in the order of their declaration, so the data root, the settings folder
// and the port are in place before a window can exist. Tests prepare files and printers first and
// then call open().
class Window : public testing::Test {
protected:
    // The window goes first, so that its thread can start nothing more; then whatever still runs
    // from the data root is ended. The other members outlive this body, so the root and the
    // environment are still there for both steps.
    ~Window() override
    {
        window.reset();
        test::end_processes_in(root.path());
    }

    void open()
    {
        // Builds a new window on the same data root, which is how a test plays the next start of
        // the program.
        window.emplace();
        window->StartUp();
        window->show();
    }
    // Looked up on each call, because a test may have replaced the window since the last one.
    QTreeView& list() const { return test::visible<QTreeView>(*window); }
    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return list().model()->index(row, column).data(role);
    }
    // One string per row, its first three columns joined by spaces: name, connection and host, as
    // in "Epson7800 USB localhost".
    Rows rows() const
    {
        Rows rows;
        for (int row = 0; row < list().model()->rowCount(); ++row)
            rows.push_back(QStringList{cell(row, 0).toString(), cell(row, 1).toString(), cell(row, 2).toString()}
                               .join(' ')
                               .toStdString());
        return rows;
    }
    void expect_rows(const Rows& expected) const
    {
        // The result of the wait is not needed: after a time-out the assertion below fails and
        // prints both lists. A failed ASSERT leaves only this helper, and the calling test goes
        // on.
        test::process_until([&] { return rows() == expected; });
        ASSERT_EQ(rows(), expected);
    }
    // In the coordinates of the viewport, which is therefore the widget that the clicks must be
    // sent to.
    QPoint centre_of(int row) const { return list().visualRect(list().model()->index(row, 0)).center(); }
    // Selects the row by a real click before pressing the button. Whether the printer then goes
    // depends on boxes.answer_yes, which answers the question that follows.
    void delete_row(int row)
    {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, centre_of(row));
        click(*window, "Delete Printer");
    }

    void add_by_wizard(const QString& model, const QString& address)
    {
        // The first function opens the wizard and the second is handed the open wizard to fill in.
        test::with_dialog([&] { click(*window, "Add Printer"); },
                          [&](QWidget& wizard) {
                              start_with_model(wizard, model);
                              go_on(wizard);
                              click(wizard, "Local Network");
                              test::type_into(test::visible<qt::CAddressEdit>(wizard), address);
                              click(wizard, "Done");
                          });
    }

    /// A model that prints through a queue of the system, on the queue named `queue`.
    void add_system_printer_by_wizard(const PrinterModel& model, const QString& queue)
    {
        test::with_dialog([&] { click(*window, "Add Printer"); },
                          [&](QWidget& wizard) {
                              if (model.model_code == kVokModelCode) {
                                  go_on(wizard);
                                  click(wizard, "V.O.K.");
                                  go_on(wizard);
                                  // Only variant 7 needs a click; for the others the choice that
                                  // the wizard offers is left as it is.
                                  if (model.size_variant == 7)
                                      click(wizard, "Large");
                              } else {
                                  start_with_model(
                                      wizard, QString::fromUtf8(model.display_name.data(),
                                                                static_cast<qsizetype>(model.display_name.size())));
                                  go_on(wizard);
                                  // The wizard lists the system's queues on the pool; this one stands in for them.
                                  QThreadPool::globalInstance()->waitForDone();
                                  QCoreApplication::processEvents();
                                  QListWidget& queues = test::visible<QListWidget>(wizard);
                                  queues.addItem(queue);
                                  // The added queue is the last item however many real queues the
                                  // machine has, so it is picked by the count and not by a fixed
                                  // row.
                                  queues.setCurrentRow(queues.count() - 1);
                              }
                              click(wizard, "Done");
                          });
    }

    /// Takes the one entry of the row's context menu, types into its popup, and returns the entry's text.
    QString switch_to(int row, const QString& value)
    {
        // Two dialogs are nested here: opening the popup means first opening the menu and clicking
        // its entry. The text is read before that click, while the menu is still open.
        QString entry;
        const auto open_menu = [&] {
            test::with_dialog([&] { emit list().customContextMenuRequested(centre_of(row)); },
                              [&](QWidget& menu) {
                                  entry = menu.actions().at(0)->text();
                                  screenshot(menu, "menu");
                                  // Without a position, mouseClick hits the centre of the widget,
                                  // which in a menu of one entry is that entry.
                                  QTest::mouseClick(&menu, Qt::LeftButton);
                              });
        };
        const auto fill_in = [&](QWidget& popup) {
            screenshot(popup, popup.windowTitle());
            type_text(popup, value);
            QTest::keyClick(popup.focusWidget(), Qt::Key_Return);
        };
        // Asking for a QDialog keeps the menu, which is a widget but no dialog, from being taken
        // for the popup.
        test::with_dialog(open_menu, fill_in, QDialog::staticMetaObject);
        return entry;
    }

    // Writes an executable script into the data root and returns its full path, to be installed as
    // a printer's gateway. Scripts reach the root through $ZEDIDIRI. Tests that want a gateway
    // that is not there install the bare name "absent" instead.
    std::string gateway(const std::string& name, const std::string& script) const
    {
        replace_file(root / name, "#!/bin/sh\n" + script + "\n", kSharedScriptMode);
        return root / name;
    }
    // The model code sits above the low eight bits of the type word: 100 becomes 25600. The answer
    // always goes into the one file "reply", so a second call in the same test would change what
    // the first gateway says.
    std::string gateway_of_model(std::uint32_t model_code) const
    {
        root.write("reply", text_of(encode_query_reply({.type_word = model_code << 8})));
        return gateway("gateway", "cat \"$ZEDIDIRI/reply\"");
    }
    // Writes the printer straight into the configuration, without the window and without starting
    // the listener. The default device is the one that the list shows as "USB".
    static void install(const std::string& name, const std::string& gateway, const std::string& device = "epusb")
    {
        add_printer({.gateway = gateway, .name = name, .device = device}, Listener::LeaveAlone);
    }

    const test::TempDataRoot root;
    // The window's remembered state and the autostart entry go here instead of into the user's own
    // settings.
    const test::ScopedEnv home{"XDG_CONFIG_HOME", root / "home"};
    // A port of the test's own keeps its listener apart from one that already runs on the machine.
    const test::ReservedPort reserved;
    const test::ScopedEnv port{kTcpmuxPortVariable, reserved.text()};
    // Collects the boxes' texts and answers questions with no until answer_yes is set; take()
    // hands over what has come and starts afresh.
    test::MessageBoxes boxes;
    std::optional<COVSetupWindow> window;
};

TEST_F(Window, APrinterAddedToAnEmptyDataRootPrints)
{
    // The wizard leaves no choice of port, so this process takes a loopback address of its own.
    const int pid = current_pid();
    const std::string address = fmt::format("127.{}.{}.{}", 1 + (pid >> 16), pid >> 8 & 0xFF, pid & 0xFF);
    // Listens before the printer is added and stays open, so a connection made during printing
    // waits in the backlog until it is accepted below.
    const Fd printer = tcp_listen(address, 9100);
    open();
    add_by_wizard("Epson Stylus 7800", address.c_str());
    expect_rows({"Epson7800 " + address + "/9100 localhost"});
    EXPECT_THAT(read_file(root / "home/autostart/QMSpoolDaemon.desktop"), HasSubstr("/spool/mux/tcpgate\"\n"));
    ASSERT_TRUE(test::eventually(is_listener_up));

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    picture.save((root / "picture.png").c_str());
    const fs::path job = root.write("job", fmt::format(kOneInchJob, (root / "picture.png").string()));
    // Sends the job through the listener that adding the printer has just started, as a remote
    // client would.
    const Captured sent = run_captured({.program = test::product_dir() / "spool/jobclient",
                                        .arguments = {"-h", "127.0.0.1", "-p", "Epson7800", "-o:compress", job}});
    ASSERT_EQ(sent.exit_code, 0);

    const Wait patiently{std::chrono::seconds(120)};
    // Reads until the sender closes the connection, so the checks see the whole job. The accepted
    // connection is a temporary that lives to the end of this statement, which covers the reading.
    const std::string received = InputStream(tcp_accept(printer.get(), patiently).get(), patiently).read_to_end();
    EXPECT_THAT(received, HasSubstr("@EJL 1284.4"));
    EXPECT_THAT(received, HasSubstr("\x1Bi")) << "no band of dots";
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Window, AddingAgainAsksAndThenKeepsTheQueue)
{
    install("Epson7800", "epson7800");
    const QueueFolder queue("Epson7800");
    // A job number in the queue before the replacement; finding it again at the end shows that
    // only the configuration entry was changed.
    put_que(queue, {4});
    open();
    expect_rows({"Epson7800 USB localhost"});

    // The two attempts use different addresses, so the row shows which of them took effect: the
    // first is refused, as answer_yes is still false.
    add_by_wizard("Epson Stylus 7800", "10.0.0.1");
    EXPECT_THAT(boxes.take(),
                ElementsAre("Such printer already exists: Would you like to replace printer Epson7800 @ localhost?"));
    boxes.answer_yes = true;
    add_by_wizard("Epson Stylus 7800", "10.0.0.2");
    expect_rows({"Epson7800 10.0.0.2/9100 localhost"});
    // The backup still has the old device, so it was taken before the entry was replaced.
    EXPECT_THAT(read_file(root / "ov_config.orig"), HasSubstr(":epusb:"));
    EXPECT_THAT(get_que(queue), ElementsAre(4));
}

TEST_F(Window, QueuedDeletionsHitThePrintersThatWereChosen)
{
    // The thread is held up in the query of the first printer until all three deletions are queued.
    install("A", gateway("slow", "until [ -e \"$ZEDIDIRI/go\" ]; do sleep 0.05; done"));
    // These gateways do not exist, so their queries end without a wait; only A holds up the
    // thread.
    install("B", "absent");
    install("C", "absent");
    open();
    expect_rows({"A USB localhost", "B USB localhost", "C USB localhost"});

    click(*window, "Delete Printer");
    // The question is answered with no here, so C stays and only the texts are checked.
    delete_row(2);
    EXPECT_THAT(boxes.take(), ElementsAre("Warning: Choose single printer to delete.",
                                          StartsWith("Delete printer: <p>Delete printer C at localhost?")));
    boxes.answer_yes = true;
    // The list still shows all three printers while the thread is held up, so the rows stand for
    // A, A again and B. The repeated request finds A already gone and must not hit a neighbour
    // instead.
    for (const int row : {0, 0, 1})
        delete_row(row);
    root.write("go", "");
    expect_rows({"C USB localhost"});
    EXPECT_FALSE(fs::exists(QueueFolder("B").path()));
    EXPECT_TRUE(fs::exists(QueueFolder("C").que()));
}

TEST_F(Window, SwitchesAVokPrintersHostAndAnyOthersConnection)
{
    install("VokLarge", gateway_of_model(100), "Driver");
    install("Epson7900", "absent");
    open();
    // Printers are asked in the order of the list, so a tooltip on row 1 means that row 0 has had
    // its answer too.
    ASSERT_TRUE(test::process_until([&] { return cell(1, 0, Qt::ToolTipRole).isValid(); }));
    EXPECT_EQ(cell(1, 0, Qt::ToolTipRole).toString(),
              "The printer Epson7900 cannot be used yet: its gateway program \"absent\" is not installed.");

    EXPECT_EQ(switch_to(0, "studio"), "Switch the host for V.O.K. printer");
    EXPECT_EQ(switch_to(1, "192.168.100.100/9100"), "Switch how the printer is connected");
    expect_rows({"VokLarge Driver studio", "Epson7900 192.168.100.100/9100 localhost"});
    screenshot(*window, "main window");
    EXPECT_EQ(read_file(root / "spool/ov_hosts"), "studio\n");

    switch_to(0, "localhost");
    expect_rows({"VokLarge Driver localhost", "Epson7900 192.168.100.100/9100 localhost"});
    // The list shows "localhost", but the configuration stores the loopback address.
    EXPECT_EQ(get_conf().printers.at(0).host, "127.0.0.1");
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Window, InstallsEveryModelOfASystemDriverOrThePrintEngineKitWithoutAWarning)
{
    open();
    Rows expected;
    for (const PrinterModel& model : PrinterModelTable()) {
        if (model.connection != ConnectionKind::SystemPrinter)
            continue;
        add_system_printer_by_wizard(model, "Queue");
        const std::string device = model.model_code == kVokModelCode ? "Driver" : "Queue";
        expected.push_back(fmt::format("{} {} localhost", model.model_name, device));
        expect_rows(expected);
    }
    // Without a fixed count the test would also pass if the table lost models, or had none of this
    // kind.
    EXPECT_EQ(expected.size(), 18u);
    EXPECT_THAT(boxes.take(), IsEmpty());

    // Opened again, the window asks each printer's gateway in the order of the list; the last one's cannot answer.
    window.reset();
    install("Last", "absent");
    open();
    const int last = static_cast<int>(expected.size());
    // A tooltip on the last row proves that every printer before it has been asked; only then does
    // a missing tooltip mean that the gateway answered well.
    ASSERT_TRUE(test::process_until([&] { return cell(last, 0, Qt::ToolTipRole).isValid(); }));
    for (int row = 0; row < last; ++row)
        EXPECT_FALSE(cell(row, 0, Qt::ToolTipRole).isValid()) << rows().at(static_cast<std::size_t>(row)) << ": "
                                                              << cell(row, 0, Qt::ToolTipRole).toString().toStdString();
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Window, EveryFailureIsShown)
{
    install("A", "absent");
    open();
    expect_rows({"A USB localhost"});
    // Colons separate the fields of a configuration entry, as in the lines written below, so one
    // inside a connection would shift the fields after it.
    switch_to(0, "10.0.0.1:9100");
    EXPECT_THAT(boxes.await(), ElementsAre("OV Setup: The connection must not contain a colon or a line end."));

    // The first entry is complete and is listed as "A d h"; the second has too few fields. A
    // damaged line must not hide the good ones, but it does stop the file from being changed.
    root.write("ov_config", "PRINTER:h:A:A:d:g:b:c\nPRINTER:short\n");
    add_by_wizard("Epson Stylus 7800", "10.0.0.1");
    expect_rows({"A d h"});
    // Reading the list and adding the printer each report the bad entry in their own words, and
    // the test does not depend on which comes first.
    EXPECT_THAT(boxes.await(2),
                testing::UnorderedElementsAre(StartsWith("OV Setup: Installation cancelled. Can't modify config file"),
                                              "OV Setup: Improper configuration file entry"));
}

TEST_F(Window, OffersARelayQueueOnlyToPrintersThatCanHaveOne)
{
    // No scheduler listens on this path, so the request for a relay fails in a known way and
    // leaves the system's queues alone.
    const test::ScopedEnv no_scheduler{"CUPS_SERVER", root / "no-scheduler.sock"};
    install("Stylus", gateway_of_model(62));
    // A file of its own, since "reply" already holds the answer for the first printer.
    root.write("reply-80", text_of(encode_query_reply({.type_word = 80 << 8})));
    install("Canon", gateway("canon", "cat \"$ZEDIDIRI/reply-80\""));
    open();
    expect_rows({"Stylus USB localhost", "Canon USB localhost"});
    const auto relay_button = [&] {
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == "Add Relay")
                return button;
        throw std::logic_error("no relay button");
    };
    // No row has been chosen yet.
    EXPECT_FALSE(relay_button()->isEnabled());

    // Once the gateways have answered: the Canon network printer prints through its own system driver.
    const auto click_row = [&](int row) { QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, centre_of(row)); };
    // Selects the row anew in each round, so that the button is judged by the answers that have
    // come in by then.
    test::process_until([&] {
        click_row(0);
        return relay_button()->isEnabled();
    });
    // Clearing the selection leaves the button enabled, so the click still arrives and has to be
    // met with a warning.
    list().clearSelection();
    click(*window, "Add Relay");
    EXPECT_THAT(boxes.take(), ElementsAre("Warning: Choose single printer to add Relay option."));
    click_row(1);
    EXPECT_FALSE(relay_button()->isEnabled());

    click_row(0);
    click(*window, "Add Relay");
    // Checked straight after the click, before the error is awaited: the button goes off at once,
    // so a second click cannot ask for the same queue again.
    EXPECT_FALSE(relay_button()->isEnabled());
    EXPECT_THAT(boxes.await(), ElementsAre(StartsWith("OV Setup: Error: The CUPS scheduler could not be asked")));
}

TEST_F(Window, AddRelayMakesTheQueueOnceAndRemembersIt)
{
    // A machine without a usable scheduler fails the test and does not skip it.
    if (const std::optional<std::string> why = TestScheduler::why_not())
        FAIL() << *why;
    // A local object ends before the fixture does, so its folder inside the data root is given
    // back before the fixture is taken down.
    const TestScheduler cups(root.path());
    install("Epson3880", "epson3880", "127.0.0.1/9");
    open();
    expect_rows({"Epson3880 127.0.0.1/9 localhost"});
    const auto relay = [&] { return test::button(*window, "Add Relay").isEnabled(); };
    const auto click_row = [&] { QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, centre_of(0)); };
    ASSERT_TRUE(test::process_until([&] {
        click_row();
        return relay();
    }));
    click(*window, "Add Relay");
    // The settings are written last, once the queue is there.
    const auto has_queue = [&] {
        // The private scheduler starts without queues, so exactly one in the list shows that the
        // click made one and no more.
        const std::vector<SystemPrinter> queues = list_system_printers();
        return queues.size() == 1 && queues[0].name == "Epson3880" &&
               queues[0].device_uri.starts_with("orvalestra-relay://127.0.0.1/Epson3880?root=") &&
               fs::exists(root / "relay/Epson3880.ini");
    };
    ASSERT_TRUE(test::process_until(has_queue));
    EXPECT_THAT(boxes.take(), IsEmpty());

    // The next start finds the queue: the printer is not offered another.
    window.reset();
    open();
    expect_rows({"Epson3880 127.0.0.1/9 localhost"});
    // Long enough for the gateway's answer, which alone would enable the button.
    for (int round = 0; round < 20; ++round) {
        // Nothing signals that a button will stay off, so it is checked 20 times over about a
        // second.
        QTest::qWait(50);
        click_row();
        EXPECT_FALSE(relay());
    }
}

TEST_F(Window, NothingIsAddedOrDeletedWhileTheQueueViewerRuns)
{
    // A link under the viewer's name makes a harmless `sleep` pass for the running queue viewer.
    fs::create_symlink("/bin/sleep", root / "queuedeck");
    // This viewer belongs to another data root, so it must not block anything: the click below
    // gets only the usual warning about the selection.
    const Child elsewhere({.program = root / "queuedeck", .arguments = {"100"}, .environment = {"ZEDIDIRI=/tmp"}});
    open();
    click(*window, "Delete Printer");
    EXPECT_THAT(boxes.take(), ElementsAre("Warning: Choose single printer to delete."));

    const Child viewer({.program = root / "queuedeck", .arguments = {"100"}});
    // The new process takes a moment to appear under its name, and a click before that would find
    // no viewer.
    ASSERT_TRUE(test::eventually([] { return is_program_running("queuedeck"); }));
    click(*window, "Add Printer");
    click(*window, "Delete Printer");
    // No printer is selected, yet the second message is about the viewer: that check comes before
    // the one on the selection.
    EXPECT_THAT(boxes.take(), ElementsAre(StartsWith("OV Setup: You can't add new or delete existing printer while"),
                                          StartsWith("OV Setup: You can't delete printer while")));
}

TEST_F(Window, ClosesAtOnceDuringAQueryAndRemembersItsState)
{
    // The file "asked" shows that the query has begun; the gateway then stays silent for far
    // longer than the test waits.
    install("A", gateway("mute", ": >\"$ZEDIDIRI/asked\"; sleep 1000"));
    open();
    ASSERT_TRUE(test::process_until([&] { return fs::exists(root / "asked"); }));
    window->resize(600, 400);
    list().setColumnWidth(0, 211);
    // Closing comes before the clock starts; the time measured is that of destroying the window
    // together with its thread, which is still inside the query.
    window->close();
    QElapsedTimer closing;
    closing.start();
    window.reset();
    EXPECT_LT(closing.elapsed(), 30000) << "it waited for the query's time limit";

    open();
    EXPECT_EQ(window->size(), QSize(600, 400));
    EXPECT_EQ(list().columnWidth(0), 211);
}

} // namespace
} // namespace ov::setup
