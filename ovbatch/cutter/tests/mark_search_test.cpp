/*
 * Runs find_marks against a scripted cutter and checks its three ways to end: marks found, marks
 * missed, and time run out. The script supplies one answer per poll, and the poll count shows how
 * long the search went on.
 */
#include "ovbatch/cutter/cut_job.h"
#include "platform/program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::cutter {
namespace {

using testing::HasSubstr;

/// Answers each poll of the mark search with the next state, the last one for ever.
class SearchingCutter : public CommandSink {
public:
    explicit SearchingCutter(std::vector<std::string> states) : states_(std::move(states)) {}

    void send(std::string_view text) override { sent += text; }
    std::optional<std::string> receive(std::size_t) override
    {
        ++polls;
        // The last state is kept instead of erased, so the list must start with at least one.
        const std::string state = states_.size() > 1 ? states_.front() : states_.back();
        if (states_.size() > 1)
            states_.erase(states_.begin());
        return state;
    }
    bool can_ask() const override { return true; }

    std::string sent;
    int polls = 0;

private:
    std::vector<std::string> states_;
};

// Gives the text of the ProgramError that find_marks throws, or an empty string when it returns
// normally.
std::string error_of(SearchingCutter& cutter, std::chrono::milliseconds limit)
{
    try {
        find_marks(cutter, RegistrationMarks{}, {}, 1000, limit);
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.exit_code(), 1);
        return error.what();
    }
    return "";
}

TEST(MarkSearch, EndsWhenTheMarksAreFoundMissedTwiceOrNeverReported)
{
    SearchingCutter finds({"    0\x03", "    2\x03"});
    EXPECT_EQ(error_of(finds, std::chrono::seconds(5)), "");
    EXPECT_EQ(finds.polls, 2);

    SearchingCutter misses({"   10\x03"});
    EXPECT_THAT(error_of(misses, std::chrono::seconds(5)), HasSubstr("did not find the registration marks"));
    // One miss does not end the search; the second one does.
    EXPECT_EQ(misses.polls, 2);

    // A cutter that keeps answering what is neither found nor missed.
    SearchingCutter searching({"    1\x03"});
    const auto start = std::chrono::steady_clock::now();
    const std::string error = error_of(searching, std::chrono::milliseconds(600));
    EXPECT_THAT(error, testing::StartsWith("Error: "));
    EXPECT_THAT(error, HasSubstr("still searching for the registration marks"));
    // The limit is 600 ms; the wide margin up to 3 s keeps a slow machine from failing the test.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_GE(searching.polls, 2);
}

} // namespace
} // namespace ov::cutter
