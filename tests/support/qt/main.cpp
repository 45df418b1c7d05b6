// The entry point of every graphical test program. Set OV_TEST_PLATFORM=xcb to watch the tests on a display.

#include "qt/application.h"
#include "tests/support/support.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

/// Every test meets the settings of a first run.
class FreshSettings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { QSettings().clear(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);

    const ov::test::TempDir home;
    const ov::test::ScopedEnv settings("XDG_CONFIG_HOME", home / "config");
    const ov::test::ScopedEnv runtime("XDG_RUNTIME_DIR", home.path());
    const ov::test::TempDataRoot root;
    const ov::test::ScopedEnv platform("QT_QPA_PLATFORM",
                                       qEnvironmentVariable("OV_TEST_PLATFORM", "offscreen").toStdString());
    return ov::qt::run_application(argc, argv, {.program = "tests", .settings_name = "tests", .version = "1.0"},
                                   [] { return RUN_ALL_TESTS(); });
}
