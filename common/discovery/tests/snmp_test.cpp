#include "discovery/discovery.h"
#include "discovery/snmp.h"

#include <future>
#include <gmock/gmock.h>

using namespace std::literals;

namespace ov::discovery {
namespace {

TEST(Snmp, TheRequestsHaveTheirExactBytes)
{
    EXPECT_EQ(text_of(snmp_get_request(SnmpObject::ModelName, "zyxwvutsrqp")),
              "\x30\x2F\x02\x01\x00\x04\x0Bzyxwvutsrqp\xA0\x1D\x02\x01\x00\x02\x01\x00\x02\x01\x00\x30\x12\x30\x10"
              "\x06\x0C\x2B\x06\x01\x04\x01\x8C\x42\x01\x01\x01\x01\x00\x05\x00"sv);
    EXPECT_EQ(text_of(snmp_get_request(SnmpObject::DeviceId, "zyxwvutsrqp")),
              "\x30\x32\x02\x01\x00\x04\x0Bzyxwvutsrqp\xA0\x20\x02\x01\x00\x02\x01\x00\x02\x01\x00\x30\x15\x30\x13"
              "\x06\x0F\x2B\x06\x01\x04\x01\x95\x0B\x01\x02\x01\x02\x01\x01\x03\x01\x05\x00"sv);
}

TEST(Snmp, ALengthThatOverrunsItsContainerFailsTheAnswer)
{
    const std::string answer = "\x30\x81\x2C\x02\x01\x00\x04\x01p\xA2\x82\x00\x22\x02\x01\x00\x02\x01\x00\x02\x01\x00"
                               "\x30\x17\x30\x15\x06\x0C\x2B\x06\x01\x04\x01\x8C\x42\x01\x01\x01\x01\x00\x04\x05PRO-1"s;
    DiscoveredPrinter printer;
    for (std::size_t size = 0; size < answer.size(); ++size)
        EXPECT_FALSE(ParseSnmpResponse(bytes_of(answer).first(size), printer)) << size;
    for (const std::size_t length_at : {2, 4, 7, 12, 14, 23, 25, 27, 41}) {
        std::string damaged = answer;
        damaged[length_at] = 0x7F;
        EXPECT_FALSE(ParseSnmpResponse(bytes_of(damaged), printer)) << length_at;
    }
    EXPECT_EQ(printer.model, "");
    EXPECT_TRUE(ParseSnmpResponse(bytes_of(answer), printer));
    EXPECT_EQ(printer.model, "PRO-1");
}

TEST(Discovery, CancellingBreaksOffTheWait)
{
    const DiscoverySettings endless{.broadcast_address = "127.0.0.1", .port = 9, .first_pass = 1h};
    Interrupter cancel;
    auto search = std::async(std::launch::async, [&] { return DiscoverNetworkPrinter("PRO-4000", endless, &cancel); });
    ASSERT_EQ(search.wait_for(50ms), std::future_status::timeout);
    cancel.raise();
    ASSERT_EQ(search.wait_for(30s), std::future_status::ready) << "the search ran on after it was cancelled";
    EXPECT_EQ(search.get(), "");
}

} // namespace
} // namespace ov::discovery
