#include "formats/printer_models.h"
#include "formats/queue_files.h"
#include "formats/tcpgate_conf.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "setup/install/data_root.h"
#include "setup/install/printers.h"
#include "setup/install/query.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

#include <set>

namespace fs = std::filesystem;

namespace ov::setup {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Install : public testing::Test {
protected:
    Install() { PrepareDataRoot(); }

    static void add(const std::string& name, const std::string& host = "127.0.0.1", const std::string& device = "usb")
    {
        add_printer({"epson7800", host == kLocalPrinterHost, name, host, device}, Listener::LeaveAlone);
    }
    static fs::path script(const fs::path& path, const std::string& body)
    {
        replace_file(path, "#!/bin/sh\n" + body + "\n", kSharedScriptMode);
        return path;
    }

    const test::TempDir scratch;
    const fs::path root = scratch / "it's $(a) \"root\"";
    const test::ScopedEnv env{kDataRootVariable, root};
    const QueueFolder queue{"A"};
};

TEST_F(Install, MakesAnEnabledEmptyQueue)
{
    add("A");
    std::string status(36, '\0');
    status[4] = 1;
    EXPECT_EQ(read_file(queue.pstatus()), status);
    EXPECT_EQ(read_file(queue.seqfile()), "1\n");
    EXPECT_EQ(read_file(queue.que()), "");
    EXPECT_EQ(get_conf().printers.at(0).gateway, "epson7800");
}

TEST_F(Install, TheScriptsHandEveryArgumentToTheEngineIntact)
{
    add("A");
    const fs::path engine = script(scratch / "engine", R"(printf '<%s>' "$ZEDIDIRI" "$PRINT_TMP" "$@")");
    std::string text = read_file(root / "printers/A/ovbatch.bat");
    const std::string real_engine = test::product_dir() / "ovbatch";
    text.replace(text.find(real_engine), real_engine.size(), engine);
    write_all(open_file(root / "printers/A/ovbatch.bat", Open::Truncate).get(), text);

    const Captured run = run_captured({.program = queue.interface_script(),
                                       .arguments = {"-U", "-u", "/media/my stick", "-t", "-N", "$(d) *"},
                                       .environment = {"ZEDIDIRI=/elsewhere"}});
    EXPECT_EQ(run.output, "<" + root.string() + "><" + root.string() +
                              "/spool/tmp><-c><A><-U><-u></media/my stick><-t><-N><$(d) *>");
}

TEST_F(Install, AddingAgainKeepsTheQueueAndCompletesIt)
{
    ensure_folder(tcpgate_conf_path().parent_path());
    replace_file(tcpgate_conf_path(), "tcpmux/other stream tcp nowait lp /bin/other other\n");
    add("A");
    put_que(queue, {7});
    fs::remove(queue.pstatus());
    fs::remove(queue.interface_script());
    add("A", "127.0.0.1", "10.0.0.1/9100");

    EXPECT_EQ(read_file(queue.que()), "r-7\n");
    EXPECT_TRUE(get_que_status(queue).enabled && fs::exists(queue.interface_script()));
    EXPECT_EQ(get_conf().printers.size(), 1u);
    const auto services = parse_tcpgate_conf(read_file(tcpgate_conf_path()));
    ASSERT_EQ(services.size(), 2u);
    EXPECT_EQ(services[1].program, test::product_dir() / "spool/ov_print_server");
}

TEST_F(Install, ARemotePrinterListsItsHostOnceAndHasNoQueue)
{
    add("A", "Studio");
    add("B", "STUDIO");
    EXPECT_EQ(read_file(root / "spool/ov_hosts"), "Studio\n");
    EXPECT_FALSE(fs::exists(queue.path()));

    switch_host({"Studio", "A"}, "127.0.0.1");
    switch_host({"STUDIO", "B"}, "attic");
    EXPECT_TRUE(get_que_status(queue).enabled);
    EXPECT_EQ(read_file(root / "spool/ov_hosts"), "Studio\nattic\n");
}

TEST_F(Install, RefusesNamesAndValuesThatWouldBreakSomething)
{
    add("Name");
    const std::string before = read_file(config_path());
    for (const std::string& name : {std::string(), std::string("a b"), {".."}, {"NAME"}, std::string(64, 'x')})
        EXPECT_THROW(add(name), SetupError) << name;
    EXPECT_THAT([] { add("B", "127.0.0.1", "a:b"); }, ThrowsMessage<SetupError>(HasSubstr("Installation cancelled.")));
    EXPECT_EQ(read_file(config_path()), before);
    EXPECT_FALSE(fs::exists(root / "printers/B"));
    EXPECT_NO_THROW(add(std::string(63, 'x')));
}

TEST_F(Install, ReportsEveryStepThatFailed)
{
    ensure_folder(root / "spool");
    replace_file(root / "printers", "in the way");
    replace_file(root / "spool/printers", "in the way");
    EXPECT_THAT([] { add("A"); },
                ThrowsMessage<SetupError>(AllOf(HasSubstr("make_ov_script"), HasSubstr("setup_spooler: "))));
    EXPECT_TRUE(fs::exists(tcpgate_conf_path()));
}

TEST_F(Install, EachStepOfTheQueueAndTheListenerSaysWhatFailed)
{
    const struct {
        fs::path in_the_way; ///< a file where a folder belongs, or a folder where a file belongs
        bool folder;
        std::string message;
    } cases[] = {
        {"spool/printers", false, "setup_spooler: "},
        {"spool/mux", false, "Error: couldn't open " + tcpgate_conf_path().string() + " in setup_servers."},
        {"spool/mux/tcpgate.conf.orig/x", true, "Error: couldn't backup " + tcpgate_conf_path().string() + "."},
    };
    for (const auto& [in_the_way, folder, message] : cases) {
        fs::remove_all(root);
        PrepareDataRoot();
        ensure_folder((root / in_the_way).parent_path());
        if (folder)
            ensure_folder(root / in_the_way);
        else
            replace_file(root / in_the_way, "in the way");
        EXPECT_THAT([] { add("A"); }, ThrowsMessage<SetupError>(HasSubstr(message))) << in_the_way;
    }
    fs::remove_all(root);
    PrepareDataRoot();
    replace_file(root / "spool", "in the way");
    EXPECT_THAT([] { add("A", "elsewhere"); }, ThrowsMessage<SetupError>(HasSubstr("setup_spooler: ")));

    // The hosts list keeps its backup before it changes.
    fs::remove_all(root);
    PrepareDataRoot();
    ensure_folder(root / "spool/ov_hosts.orig/in the way");
    EXPECT_THAT([] { add("A", "elsewhere"); },
                ThrowsMessage<SetupError>(HasSubstr("Error renaming file in update_ovhost")));
    EXPECT_FALSE(fs::exists(root / "spool/ov_hosts"));
}

TEST_F(Install, DeletingSparesTheFoldersThatAnotherEntryUses)
{
    add("A");
    add("A", "far");
    add("A", "near");
    delete_printer({"far", "A"});
    delete_printer({"far", "A"});
    EXPECT_TRUE(fs::exists(queue.que()));
    delete_printer({"127.0.0.1", "A"});
    EXPECT_FALSE(fs::exists(queue.path()));
    EXPECT_TRUE(fs::exists(root / "printers/A/ovbatch.bat"));
    delete_printer({"near", "A"});
    EXPECT_FALSE(fs::exists(root / "printers/A"));
}

TEST_F(Install, DeletingStaysInsideThePrintersFolders)
{
    const fs::path outside = scratch.write("outside/precious", "x");
    add("A");
    fs::remove_all(root / "printers/A");
    fs::create_directory_symlink(outside.parent_path(), root / "printers/A");
    fs::create_directory_symlink(outside.parent_path(), queue.path() / "saved");
    delete_printer({"127.0.0.1", "A"});
    EXPECT_FALSE(fs::is_symlink(root / "printers/A") || fs::exists(queue.path()));

    replace_file(config_path(), "#PRINTER:\nPRINTER:h:../../outside:p:d:g:b:c\n");
    EXPECT_THROW(delete_printer({"h", "../../outside"}), SetupError);
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(Install, PreparingOpensFilesToTheGroupButNotThroughLinks)
{
    const fs::path outside = scratch.write("secret", "x");
    fs::permissions(outside, fs::perms::owner_read);
    fs::create_symlink(outside, root / "link");
    replace_file(root / "private", "x", 0600);
    PrepareDataRoot();
    EXPECT_EQ(fs::status(root / "private").permissions(), fs::perms(0660));
    EXPECT_EQ(fs::status(outside).permissions(), fs::perms::owner_read);
}

TEST_F(Install, TemplatesArriveAsRealFilesAndSpareTheUsersOwn)
{
    fs::create_symlink(scratch.write("source/own", "shipped"), scratch / "source/linked");
    scratch.write("source/sub/deep", "deep");
    scratch.write("copy/own", "edited");
    copy_folder_tree(scratch / "source", scratch / "copy", Existing::Keep);
    EXPECT_EQ(read_file(scratch / "copy/own") + read_file(scratch / "copy/sub/deep"), "editeddeep");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(scratch / "copy/linked")));
    copy_folder_tree(scratch / "source", scratch / "copy", Existing::Replace);
    EXPECT_EQ(read_file(scratch / "copy/own"), "shipped");
}

TEST_F(Install, EveryModelHasItsGatewayAndItAnswersWithTheModelsFamily)
{
    // The set-up warns of a model whose gateway is missing, so every row must find its program. The Stylus Pro 7890
    // and 9890 are driven by the Stylus gateway, which reports its own family for them.
    const std::set<std::string_view> stand_ins = {"epson7890", "epson9890"};
    for (const PrinterModel& model : PrinterModelTable()) {
        const std::string gateway(model.gateway);
        ASSERT_TRUE(is_gateway_installed(gateway)) << gateway;
        if (stand_ins.contains(gateway))
            continue;
        add_printer({.gateway = gateway, .name = "A", .device = "127.0.0.1/9"}, Listener::LeaveAlone);
        EXPECT_EQ(query_printer_status("A", gateway, {}).model_code(), model.model_code) << gateway;
    }
}

TEST_F(Install, AQuerySaysWhyItFailed)
{
    const auto query = [](const fs::path& gateway, Wait wait = {}) {
        return [=] { query_printer_status("A", gateway, wait); };
    };
    EXPECT_THAT(query("absent"), ThrowsMessage<SetupError>(HasSubstr("Couldn't contact absent, ")));
    EXPECT_THAT(query(script(scratch / "short", "head -c 499 /dev/zero")),
                ThrowsMessage<SetupError>(HasSubstr("Can't query printer driver.")));
    EXPECT_THROW(query(script(scratch / "mute", "sleep 100"), {Duration(50)})(), SetupError);
}

} // namespace
} // namespace ov::setup
