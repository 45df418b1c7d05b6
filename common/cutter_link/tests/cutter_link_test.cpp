#include "cutter_link/cutter_link.h"
#include "platform/files.h"
#include "platform/socket.h"
#include "platform/usb.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

namespace ov::cutter {
namespace {

constexpr Wait kShort{Duration(50)};

struct TcpLink : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(link.link_connect());
        cutter = tcp_accept(listener.get());
    }

    Fd listener = tcp_listen("127.0.0.1", 0);
    CutterLink link = CutterLink::open_tcp_link("127.0.0.1", local_endpoint(listener.get()).port);
    Fd cutter;
};

TEST_F(TcpLink, ReceivesUpToTheCountAndLosesNothingToATimeOut)
{
    EXPECT_EQ(link.link_receive(14, kShort), std::nullopt);
    write_all(cutter.get(), "12345");
    EXPECT_EQ(link.link_receive(3), "123");
    EXPECT_EQ(link.link_receive(14), "45");

    write_all(cutter.get(), "late");
    wait_until_delivered(cutter.get(), {});
    link.discard_input();
    write_all(cutter.get(), "next");
    EXPECT_EQ(link.link_receive(14), "next");

    cutter.close();
    EXPECT_EQ(link.link_receive(14), std::nullopt);
}

TEST_F(TcpLink, DropsAnAnswerThatCameTooLateBeforeTheNextQuestion)
{
    EXPECT_TRUE(link.link_send("["));
    EXPECT_EQ(link.link_receive(14, kShort), std::nullopt);
    write_all(cutter.get(), "  100,   200\x03");
    wait_until_delivered(cutter.get(), {});
    EXPECT_TRUE(link.link_send("U"));
    write_all(cutter.get(), " 9000,  8000\x03");
    EXPECT_EQ(link.link_receive(14), " 9000,  8000\x03");
}

TEST_F(TcpLink, FailsASendThatTheCutterTakesOnlyInPart)
{
    EXPECT_FALSE(link.link_send(std::string(32 << 20, 'M'), kShort));
}

TEST_F(TcpLink, LeavesACutterThatKeepsItsSideOpenAndConnectsAgain)
{
    EXPECT_TRUE(link.link_send("H\x03"));
    EXPECT_TRUE(link.close_link({Duration(500)}));
    EXPECT_FALSE(link.link_send("H\x03"));
    EXPECT_TRUE(link.link_connect());
}

TEST_F(TcpLink, ReportsCommandsThatWentToACutterWhichHadHungUp)
{
    cutter.close();
    link.link_send("H\x03");
    EXPECT_FALSE(link.close_link({kAnswerTime}));
}

TEST(UsbLink, PassesOverPrinters)
{
    const test::TempDir root;
    const test::ScopedEnv redirect(kDeviceRootVariable, root.path());
    root.write("sys/class/usbmisc/lp0/device/ieee1284_id", "MFG:EPSON;");
    root.write("dev/usb/lp0", "");
    EXPECT_FALSE(CutterLink::open_usb_link().link_is_connected());

    root.write("sys/class/usbmisc/lp1/device/ieee1284_id", "MFG:Graphtec;");
    const auto device = root.write("dev/usb/lp1", "");
    CutterLink link = CutterLink::open_usb_link();
    EXPECT_TRUE(link.link_send("H\x03"));
    EXPECT_EQ(link.link_receive(14, kShort), std::nullopt);
    EXPECT_TRUE(link.close_link(kShort));
    EXPECT_EQ(read_file(device), "H\x03");
}

} // namespace
} // namespace ov::cutter
