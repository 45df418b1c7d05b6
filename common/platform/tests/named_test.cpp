/*
 * Checks named locks, events, mappings, semaphores and mailslots between processes. `holder`
 * starts a probe process that takes a name and keeps it, while the test works on the same name
 * from its own side. Killing the probe shows what becomes of a name whose holder had no chance to
 * tidy up. Names live under a data root, and each test gets a temporary one.
 */
#include "platform/mailslot.h"
#include "platform/named.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/stream.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

#include <unistd.h>

using namespace std::chrono_literals;

namespace ov {
namespace {

class Named : public testing::Test {
protected:
    static Child holder(const std::string& kind, const std::string& name, int hand_over = -1)
    {
        Child child({.program = test::tools_dir() / "platform_probe",
                     .arguments = {kind, name},
                     .input = Redirect::Piped,
                     .output = Redirect::Piped,
                     .hand_over = hand_over});
        // The probe prints "held" once it has the name. Returning earlier would let the test race
        // against the child's start.
        EXPECT_EQ(InputStream(child.output.get()).read_line(), "held");
        return child;
    }

    // The test framework builds the fixture anew for each test, so no name carries over from one
    // test to the next.
    test::TempDataRoot root_;
};

TEST_F(Named, LockOfAKilledHolderIsFree)
{
    Child other = holder("lock", "../a");
    EXPECT_FALSE(NamedLock::acquire("../a", 20ms));
    // Taken literally, "../a" would lead out of the "run" folder and put the lock file here.
    EXPECT_FALSE(std::filesystem::exists(root_ / "a.lock"));
    other.kill();
    // The kill is not waited for, so the lock may come free a moment later.
    EXPECT_TRUE(NamedLock::acquire("../a", 30s));
}

TEST_F(Named, LockPassesOnlyToTheChildThatItIsHandedTo)
{
    Fd lock = std::move(*NamedLock::acquire("a", 0ms)).hand_over();
    // This child starts while the lock's descriptor is open here. Had it inherited a copy, the
    // lock would outlive the heir and the last check would fail.
    const Child bystander = holder("lock", "b");
    Child heir = holder("adopt", "a", lock.get());
    // Giving up this process's copy leaves the heir as the only holder.
    lock = {};
    EXPECT_FALSE(NamedLock::acquire("a", 0ms));
    heir.kill();
    heir.wait();
    EXPECT_TRUE(NamedLock::acquire("a", 0ms));
}

TEST_F(Named, EventStaysSetOnlyWhileSomebodyHoldsIt)
{
    EXPECT_FALSE(NamedEvent::open_existing("cancel"));
    std::optional<NamedEvent> mine(std::in_place, "cancel");
    EXPECT_FALSE(mine->wait(5ms));
    Child other = holder("set", "cancel");
    EXPECT_TRUE(mine->wait(30s));
    // The event was set by the other process and must stay set after this holder goes, because
    // that process still holds it.
    mine.reset();
    EXPECT_TRUE(NamedEvent::open_existing("cancel").value().is_set());
    other.kill();
    other.wait();
    EXPECT_FALSE(NamedEvent::open_existing("cancel"));
    // With the last holder gone the state is gone too, so the same name starts unset.
    EXPECT_FALSE(NamedEvent("cancel").is_set());
}

TEST_F(Named, SlotOfADeadHolderComesFree)
{
    Child first = holder("slot", "m");
    const Child second = holder("slot", "m");
    SharedMapping mine("m");
    // The two probes hold both slots, 0 and 1. Once the first has died, its slot 0 is the one
    // given out.
    EXPECT_EQ(mine.claim_slot(2), std::nullopt);
    first.kill();
    first.wait();
    EXPECT_EQ(mine.claim_slot(2), 0);
}

/// Sends `text` to the mailslot file `path` as the user and group `id`, from a probe started as root (`test::as_root`).
int send_as(const std::filesystem::path& path, const std::string& text, uid_t id)
{
    return test::run_as_root(
        {test::tools_dir() / "platform_probe", "send-as", std::to_string(id), std::to_string(id), path, text});
}

TEST_F(Named, MailslotPassesFromAKilledOwnerAndHearsOnlyTrustedSenders)
{
    Child first = holder("mailslot", "relay");
    // A second owner is refused as long as the first one lives.
    EXPECT_THROW(Mailslot::create("relay"), std::system_error);
    first.kill();
    first.wait();
    Mailslot mine = Mailslot::create("relay");
    ASSERT_TRUE(send_to_mailslot("relay", bytes_of(std::string_view("a"))));
    EXPECT_EQ(mine.read_all(), std::vector<Bytes>{Bytes{'a'}});

    // Where root cannot be reached the test fails instead of passing without the check on senders.
    if (const auto why = test::why_root_is_out_of_reach())
        FAIL() << "sending as another user: " << *why;
    // The probe reports success for user 65534, so it is the owner's side that leaves "b" out of
    // what it reads.
    ASSERT_EQ(send_as(data_folder("run") / "relay.mailslot", "b", 65534), 0);
    ASSERT_TRUE(send_to_mailslot("relay", bytes_of(std::string_view("c"))));
    EXPECT_EQ(mine.read_all(), std::vector<Bytes>{Bytes{'c'}});
}

TEST_F(Named, TwoDataRootsNeverMeet)
{
    const Child locker = holder("lock", "a");
    const Child setter = holder("set", "a");
    // The probes keep the root they were started with, while this process now resolves names under
    // the new one.
    const test::TempDataRoot other_root;
    EXPECT_EQ(data_root(), other_root.path());
    EXPECT_TRUE(NamedLock::acquire("a", 0ms));
    EXPECT_FALSE(NamedEvent("a").is_set());
}

TEST_F(Named, MappingKeepsItsFirstHoldersSizeAndVanishesWithItsLastHolder)
{
    const std::array<std::uint8_t, 3> start = {7, 8, 9};
    std::optional<SharedMapping> first(std::in_place, "qmssm1_0_0", 131072, start);
    // The name exists already, so the 64 asked for here is ignored and the size stays 131072.
    std::optional<SharedMapping> second(std::in_place, "qmssm1_0_0", 64);
    EXPECT_EQ(second->size(), 131072u);
    EXPECT_EQ(second->bytes()[2], 9);
    EXPECT_EQ(second->bytes()[131071], 0);
    first->bytes()[131071] = 5;
    EXPECT_EQ(second->bytes()[131071], 5);
    first.reset();
    EXPECT_TRUE(std::filesystem::exists(root_ / "run" / "qmssm1_0_0.map"));
    second.reset();
    EXPECT_FALSE(std::filesystem::exists(root_ / "run" / "qmssm1_0_0.map"));
    EXPECT_FALSE(SharedMapping::open_existing("qmssm1_0_0"));
    // A mapping made anew starts with zeros, not with the 9 that the earlier one had at this
    // place.
    EXPECT_EQ(SharedMapping("qmssm1_0_0", 64).bytes()[2], 0);
}

TEST_F(Named, LockFileVanishesWithItsHolderAndAWaiterStillGetsTheLock)
{
    // The lock is dropped at the end of this statement, yet its file stays, since removal was not
    // asked for.
    EXPECT_TRUE(NamedLock::acquire("kept", 0ms));
    EXPECT_TRUE(std::filesystem::exists(root_ / "run" / "kept.lock"));
    std::optional<NamedLock> held = NamedLock::acquire("pair", 0ms, NamedLock::File::removed);
    ASSERT_TRUE(held);
    EXPECT_TRUE(std::filesystem::exists(root_ / "run" / "pair.lock"));
    std::thread waiter([&] {
        auto next = NamedLock::acquire("pair", 30s, NamedLock::File::removed);
        EXPECT_TRUE(next);
        // The waiter may have been waiting on a file that its holder then removed. The refusal
        // shows that the lock it got is the one the name now leads to.
        EXPECT_FALSE(NamedLock::acquire("pair", 0ms, NamedLock::File::removed));
    });
    // Gives the waiter time to start waiting before the lock is released.
    std::this_thread::sleep_for(20ms);
    held.reset();
    waiter.join();
    EXPECT_FALSE(std::filesystem::exists(root_ / "run" / "pair.lock"));
}

TEST_F(Named, SemaphoreCountsAcrossProcessesFromItsFirstHoldersCount)
{
    NamedSemaphore writable("w_0", 1);
    // The semaphore exists already, so the 0 given here does not change its count of 1.
    EXPECT_EQ(NamedSemaphore("w_0", 0).count(), 1u);
    EXPECT_TRUE(writable.acquire(0ms));
    EXPECT_FALSE(writable.acquire(30ms));

    NamedSemaphore readable("r_0", 0);
    std::thread poster([] {
        std::this_thread::sleep_for(20ms);
        NamedSemaphore("r_0", 0).release();
    });
    EXPECT_TRUE(readable.acquire(30s));
    poster.join();
    Child other = holder("release", "r_0");
    EXPECT_TRUE(readable.acquire(30s));
    EXPECT_FALSE(readable.acquire(0ms));
    // Sets the count outright, so exactly two acquires succeed and the third finds nothing.
    readable.reset(2);
    EXPECT_TRUE(readable.acquire(0ms));
    EXPECT_TRUE(readable.acquire(0ms));
    EXPECT_FALSE(readable.acquire(0ms));
}

} // namespace
} // namespace ov
