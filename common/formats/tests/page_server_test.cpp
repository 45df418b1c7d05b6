/*
 * Checks the reply line of a page server and the shared-memory channel that carries its images. A
 * transfer runs a second channel on another thread, and the image passes in chunks through two
 * segments, each guarded by a pair of named semaphores. After a transfer or a reset both segments
 * have to be back in their idle state, or the next image would start wrongly.
 */
#include "formats/page_server.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <thread>

using namespace std::chrono_literals;

namespace ov {
namespace {

TEST(PageServerReply, ReadsItsEightFieldsAsCDoes)
{
    const struct {
        std::string_view text;
        std::optional<std::tuple<int, double, int, int, int, int, int>> fields;
    } cases[] = {
        {"qmssm:3:1.500000:2448:1188:0:296:17\n", std::tuple{3, 1.5, 2448, 1188, 0, 296, 17}},
        {"qmssm:-4:0.5:0:0:0:0:1", std::tuple{-4, 0.5, 0, 0, 0, 0, 1}},
        {"qmssm: 12x:2:8:1:3:2:5", std::tuple{12, 2.0, 8, 1, 3, 2, 5}},
        {"qmssm:3:1.5:2448:1188:0:296", std::nullopt},
        {"qmssm3:1.5:2448:1188:0:296:1", std::nullopt},
        {"Page 3:1.5:2448:1188:0:296:1", std::nullopt},
    };
    for (const auto& [text, fields] : cases) {
        const auto reply = parse_page_reply(text);
        // The comparison has to stop the test on a mismatch, because fields is dereferenced below
        // whenever a reply was parsed.
        ASSERT_EQ(reply.has_value(), fields.has_value()) << text;
        if (reply) {
            EXPECT_EQ(std::tuple(reply->page, reply->scale, reply->stride, reply->height, reply->first, reply->last,
                                 reply->time),
                      *fields)
                << text;
        }
    }
    EXPECT_EQ(
        format_page_reply({.page = -3, .scale = 0.75, .stride = 16, .height = 1, .first = 0, .last = 0, .time = 2}),
        "qmssm:-3:0.750000:16:1:0:0:2\n");
}

class PageChannelTest : public testing::Test {
protected:
    /// Sends `image` from a second channel on another thread, as a server would, and receives it here.
    Bytes transfer(const Bytes& image, std::size_t destination_size)
    {
        bool sent = false;
        std::thread server([&] {
            PageChannel theirs(base_);
            const auto pair = theirs.take_pair(10s);
            sent = pair && theirs.send(image, 10s);
        });
        Bytes received(destination_size);
        // A failed expectation does not leave the function, so the thread is still joined;
        // destroying a joinable thread would end the program.
        EXPECT_EQ(mine_.receive(image.size(), received, {}, 100ms, 10s), PageChannel::Outcome::Complete);
        server.join();
        // The join makes the other thread's write to sent visible here, so a plain bool is enough.
        EXPECT_TRUE(sent);
        return received;
    }

    void expect_idle()
    {
        // Idle means that both segments may be written (w at 1) and neither holds data to read (r
        // at 0).
        EXPECT_EQ(NamedSemaphore(base_ + "w_0", 1).count(), 1u);
        EXPECT_EQ(NamedSemaphore(base_ + "w_1", 1).count(), 1u);
        EXPECT_EQ(NamedSemaphore(base_ + "r_0", 0).count(), 0u);
        EXPECT_EQ(NamedSemaphore(base_ + "r_1", 0).count(), 0u);
    }

    // The order of the members matters: the data root has to exist before the channel, and mine_
    // is built from base_.
    test::TempDataRoot root_;
    std::string base_ = page_server_key_base(4242);
    PageChannel mine_{base_};
};

TEST_F(PageChannelTest, ImagesOfAnySizeArriveWholeAndLeaveBothSegmentsEmpty)
{
    EXPECT_EQ(base_, "qmssm4242_0");
    EXPECT_EQ(mine_.chunk_bytes(), kPageSegmentBytes);
    // The sizes cover an empty image, a partial chunk, exactly one filling of both segments, and
    // six chunks that reuse the segments and end with 7 bytes.
    for (const std::size_t size : {std::size_t(0), std::size_t(16), 2 * kPageSegmentBytes, 5 * kPageSegmentBytes + 7}) {
        Bytes image(size);
        std::iota(image.begin(), image.end(), std::uint8_t(size));
        EXPECT_EQ(transfer(image, size), image) << size;
        expect_idle();
    }
}

TEST_F(PageChannelTest, BytesBeyondTheDestinationAreTakenButNotWritten)
{
    Bytes image(kPageSegmentBytes + 10, 7);
    // The receiver is told the full size but has room for 20 bytes. It must still take both
    // chunks, otherwise the sender would wait for a free segment.
    const Bytes received = transfer(image, 20);
    EXPECT_EQ(received, Bytes(20, 7));
    expect_idle();
}

TEST_F(PageChannelTest, AGoneServerEndsTheWaitAndResetMakesTheChannelUsableAgain)
{
    // A server that wrote one chunk of two and died.
    {
        PageChannel theirs(base_);
        // These are the writer's steps for one chunk: take w_0, then raise r_0. The second chunk
        // never comes.
        NamedSemaphore(base_ + "w_0", 1).acquire(0ms);
        NamedSemaphore(base_ + "r_0", 0).release();
    }
    Bytes received(2 * kPageSegmentBytes);
    int asked = 0;
    // The callback answers true twice and then false, so the wait ends at the third question, long
    // before the limit of 10 seconds.
    EXPECT_EQ(mine_.receive(
                  received.size(), received, [&] { return ++asked < 3; }, 10ms, 10s),
              PageChannel::Outcome::ServerGone);
    EXPECT_EQ(asked, 3);
    // Without a callback only the time limit can end the wait.
    EXPECT_EQ(mine_.receive(received.size(), received, {}, 10ms, 50ms), PageChannel::Outcome::TimedOut);
    const auto pair = mine_.take_pair(0ms);
    ASSERT_TRUE(pair);
    mine_.reset();
    expect_idle();
}

} // namespace
} // namespace ov
