#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/support.h"

#include <fmt/core.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ov {
namespace {

constexpr const char* kProgram = "SomeViewer";

/// Runs the check as the user `id` in a child of its own, as another user's window would. Its answers are exit codes
/// that nothing else in the child, a sanitizer's report say, ends with.
bool is_running_for(uid_t id)
{
    constexpr int kNotRunning = 40, kRunning = 41, kStillThisUser = 42;
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped =
            ::setgroups(0, nullptr) == 0 && ::setresgid(id, id, id) == 0 && ::setresuid(id, id, id) == 0;
        ::_exit(!dropped ? kStillThisUser : is_program_running("someviewer") ? kRunning : kNotRunning);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "the check as user " << id << " ended by signal " << WTERMSIG(status);
    const int answer = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    EXPECT_TRUE(answer == kRunning || answer == kNotRunning)
        << "the check as user " << id << " ended with " << answer
        << (answer == kStillThisUser ? ": could not become that user" : "");
    return answer == kRunning;
}

TEST(RunningPrograms, CountOnlyThoseOnThisDataRoot)
{
    const test::TempDir folder;
    const fs::path base = folder / "home data";
    const fs::path root = base / kMakerFolderName / "Orvalestra";
    fs::create_directories(root);
    fs::create_directories(folder / "other");
    const test::ScopedEnv here("ZEDIDIRI", root.string());
    const fs::path program = folder / kProgram;
    fs::create_symlink("/bin/sleep", program);

    struct Case {
        const char* what;
        std::vector<std::string> environment;
        fs::path working_folder;
        bool counts;
    };
    const bool system_wide = fs::exists(system_data_root());
    const std::vector<Case> cases{
        {"this root by name", {"ZEDIDIRI=" + root.string()}, {}, true},
        {"another root", {"ZEDIDIRI=" + (folder / "other").string()}, {}, false},
        {"this root by a relative name", {"ZEDIDIRI=" + std::string(kMakerFolderName) + "/Orvalestra"}, base, true},
        // Without a name, the standard root of its user, which the system-wide one stands in for where it exists.
        {"no root named", {"ZEDIDIRI=", "XDG_DATA_HOME=" + base.string()}, {}, !system_wide},
    };
    EXPECT_FALSE(is_program_running(kProgram));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Child viewer({.program = program,
                      .arguments = {"100"},
                      .environment = c.environment,
                      .working_folder = c.working_folder});
        // The child's command line and environment are its own only once the new program has laid them out, a moment
        // after its executable already reads as the new one.
        ASSERT_TRUE(test::eventually([&] {
            try {
                return read_file(fmt::format("/proc/{}/cmdline", viewer.pid())).starts_with(program.native() + '\0');
            } catch (const std::system_error&) {
                return false;
            }
        }));
        EXPECT_EQ(is_program_running("someviewer"), c.counts);
        if (c.counts && ::geteuid() == 0) {
            EXPECT_FALSE(is_running_for(65534)) << "another user's program counted on a root of this user's own";
        }
    }
}

} // namespace
} // namespace ov
