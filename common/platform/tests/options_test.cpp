#include "platform/options.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(OptionScanner, ScansInOrderAndStopsAtTheFirstOtherWord)
{
    const struct {
        Arguments words;
        const char* scanned;
        const char* complaint;
    } cases[] = {
        {{"x", "-ab", "-pone", "-p", "-a"}, "a b p=one p=-a |", ""},
        {{"x", "-abp", "", "file", "-a"}, "a b p |file -a ", ""},
        {{"x", "-a", "--", "-b"}, "a |-b ", ""},
        {{"x", "-", "-b"}, "|- -b ", ""},
        {{"x", "-z:a"}, "? ? a |", "x: illegal option -- z\nx: illegal option -- :\n"},
        {{"x", "-ap"}, "a ? |", "x: option requires an argument -- p\n"},
        {{}, "|", ""},
    };
    for (const auto& [words, expected, complaint] : cases) {
        testing::internal::CaptureStderr();
        OptionScanner scanner(words, "ap:b");
        std::string scanned;
        while (const auto option = scanner.getopt())
            scanned += option->letter + (option->argument.empty() ? "" : "=" + option->argument) + " ";
        EXPECT_FALSE(scanner.getopt());
        scanned += "|";
        for (const std::string& word : scanner.remaining())
            scanned += word + " ";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), complaint);
        EXPECT_EQ(scanned, expected);
    }
}

} // namespace
} // namespace ov
