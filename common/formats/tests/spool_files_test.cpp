/*
 * Exercises the text and binary files that the spooler keeps: queue lists, sequence numbers,
 * printer status, option files, host names, the gateway's service list and the listener settings.
 * Tests that touch the spool folder use the SpoolFiles fixture, which writes raw content beneath a
 * temporary data root and then calls the functions on it. Much of the input is damaged on purpose,
 * to fix what is skipped, what is repaired and what is refused.
 */
#include "formats/option_file.h"
#include "formats/queue_files.h"
#include "formats/spool_hosts.h"
#include "formats/tcpgate_conf.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/settings.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

namespace ov {
namespace {

using testing::ElementsAre;

// Members are built in order of declaration, so the temporary root exists before the queue folder
// is made.
struct SpoolFiles : testing::Test {
    test::TempDataRoot root;
    QueueFolder queue{"P"};

    void write(const std::string& name, std::string_view content) { root.write("spool/printers/P/" + name, content); }
};

TEST_F(SpoolFiles, QueueKeepsJobsBehindADamagedLine)
{
    // The last entry lacks its line feed, so appending job 4 has to supply one, or "r-3" and "r-4"
    // would run together. Rewriting the list then drops the unreadable lines and turns "R-20" into
    // lower case.
    write("que", "r-1\r\n???\nr-../x\n\nR-20\nr-3");
    append_to_que(queue, 4).close();
    put_que(queue, get_que(queue));
    EXPECT_EQ(read_file(queue.que()), "r-1\nr-20\nr-3\nr-4\n");
}

TEST_F(SpoolFiles, JobNumbersStartAtOneAndNeverHitAnExistingJob)
{
    write("saved/r-2", "");
    // Without a sequence file, counting starts at 1, and the file then holds the next number to
    // try. The number 2 stored there is already taken by a saved job.
    EXPECT_EQ(get_seq(queue), 1);
    EXPECT_EQ(read_file(queue.seqfile()), "2\n");
    write("reqs/r-1", "");
    write("seqfile", "damaged beyond reading\n");
    // The damaged file restarts the count at 1. Job 1 exists in reqs and job 2 in saved, so the
    // first free number is 3.
    EXPECT_EQ(get_seq(queue), 3);
    EXPECT_EQ(read_file(queue.seqfile()), "4\n");
}

TEST_F(SpoolFiles, StatusShrinksWithItsReasonAndIsRefusedWhenCutShort)
{
    write("que", "");
    EXPECT_FALSE(get_que_status(queue).enabled);
    put_que_status(queue, {.job_number = 7, .reason = "jam"});
    EXPECT_EQ(get_que_status(queue).reason, "jam");
    // The status without a reason must leave exactly 36 bytes, with nothing of "jam" behind them.
    put_que_status(queue, {.enabled = true});
    std::string initial(36, '\0');
    initial[4] = 1;
    EXPECT_EQ(read_file(queue.pstatus()), initial);
    // Byte 28 now announces five bytes of reason, but two follow.
    initial[28] = 5;
    write("pstatus", initial + "ja");
    EXPECT_THROW(get_que_status(queue), StreamError);
}

TEST(OptionFile, MatchesTheExampleAndLetsNoNameAddALine)
{
    // The zone is fixed because calendar text depends on it; tzset makes the C library take up the
    // changed variable.
    const test::ScopedEnv zone("TZ", "UTC");
    tzset();
    JobOptions options{.job_name = "harbour", .host = "studio1", .user = "studio", .time = 1768478400};
    options.engine_options = {"-N"};
    EXPECT_EQ(format_option_file(options), read_file(test::source_dir() / "examples/layout-job.options"));
    options.job_name = "x\nO -r";
    EXPECT_THAT(get_print_options(format_option_file(options)), ElementsAre("-N"));
}

TEST(OptionFile, OwnerLinesMustStandInTheirPlace)
{
    EXPECT_EQ(get_owner("J a\nh 4\nu 5\n").value().user_id, 5u);
    // Missing lines, the user before the host and a host number that isn't numeric all give an
    // empty result.
    for (const char* text : {"", "J a\nu 0\nh 0\n", "h x\nu 0\n", "h 0\n"})
        EXPECT_FALSE(get_owner(text)) << text;
    const JobOwnerText owner = get_owner_text("h 0\nu 0\nH pc\r\nU me\n");
    // The J line may be missing and leaves an empty name, while host and user keep their line
    // ends. A missing H line throws.
    EXPECT_THAT((std::vector{owner.job_name, owner.host, owner.user}), ElementsAre("", "pc\r\n", "me\n"));
    EXPECT_THROW(get_owner_text("h 0\nu 0\nU me\n"), StreamError);
}

TEST(OptionFile, OriginNotesAreTheServersAlone)
{
    const std::string sent = "J a\nh 0\nu 0\no network\nf /etc/passwd\nO -N\no local";
    // Origin lines in the sent text are removed, even the last one without a line feed, before the
    // server's own are added at the end.
    EXPECT_EQ(with_origin(sent, {}), "J a\nh 0\nu 0\nO -N\n");
    EXPECT_EQ(get_origin(with_origin(sent, {})), JobOrigin{});
    const JobOrigin network{.network = true, .outside_files = {"/pictures/a b.tif"}};
    EXPECT_EQ(with_origin(sent, network), "J a\nh 0\nu 0\nO -N\no network\nf /pictures/a b.tif\n");
    EXPECT_EQ(get_origin(with_origin(sent, network)), network);
    // An "o" counts only at the start of a line, not inside a job name or an option.
    EXPECT_EQ(get_origin("J o network\nO o network\n"), JobOrigin{});
}

TEST_F(SpoolFiles, HostsAreListedOnceInAnyLetterCase)
{
    // A lone carriage return separates names just as CR LF does. Of two spellings, the first one
    // added stays.
    root.write("spool/ov_hosts", "one\rtwo\r\n");
    add_to_ov_hosts("Studio");
    add_to_ov_hosts("STUDIO");
    EXPECT_THAT(read_ov_hosts(), ElementsAre("one", "two", "Studio"));
}

TEST(TcpgateConf, HoldsOnePrintServerLineBehindTheOthers)
{
    const std::string other = "# note\ntcpmux/echo stream tcp nowait lp /bin/echo echo \"a b\"\n";
    // The second call replaces the line made for "/old" instead of adding another, and the quotes
    // in the new path must survive parsing.
    const std::string text = with_print_server_service(with_print_server_service(other, "/old"), "/my \"new\"");
    EXPECT_TRUE(text.starts_with(other));
    const auto services = parse_tcpgate_conf(text);
    ASSERT_EQ(services.size(), 2u);
    // The program's own name, "echo", isn't counted among the arguments.
    EXPECT_THAT(services[0].arguments, ElementsAre("a b"));
    EXPECT_EQ(services[1].name, "ov_print_server");
    EXPECT_EQ(services[1].program, "/my \"new\"/spool/ov_print_server");
}

TEST_F(SpoolFiles, ListenerPortComesFromTheEnvironmentThenTheSettingsThenTheService)
{
    // An empty variable counts as unset, so the settings file is consulted. The port under [Other]
    // is ignored and the default, 1, applies.
    const test::ScopedEnv unset(kTcpmuxPortVariable, "");
    root.write("settings.ini", "; ours\n[Spooler]\n[Other]\nTcpmuxPort = 5\n");
    EXPECT_EQ(tcpmux_port(), 1);
    EXPECT_EQ(tcpmux_address(), "127.0.0.1");
    store_tcpmux_port(7000);
    EXPECT_EQ(read_file(root / "settings.ini"), "; ours\n[Spooler]\nTcpmuxPort=7000\n[Other]\nTcpmuxPort = 5\n");
    EXPECT_EQ(tcpmux_port(), 7000);
    // A line break in the address would add a line to the settings file, so it is refused.
    EXPECT_THROW(store_tcpmux_address("a\nb=c"), std::invalid_argument);
    const test::ScopedEnv named(kTcpmuxPortVariable, "7001");
    EXPECT_EQ(tcpmux_port(), 7001);
}

TEST(Host, IsLocalInAnyLetterCase)
{
    for (const std::string& host : {host_name(), std::string("LocalHost"), std::string("127.0.0.1")})
        EXPECT_TRUE(is_local_host(host)) << host;
    for (const char* host : {"", "localhost2", "127.0.0.2"})
        EXPECT_FALSE(is_local_host(host)) << host;
}

} // namespace
} // namespace ov
