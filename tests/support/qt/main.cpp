// The entry point of every graphical test program, which runs in a home of its own. Set OV_TEST_PLATFORM=xcb to watch
// the tests on a display.
// Sizes that follow from text are the same on every machine: 96 dots per inch and one font family.

#include "qt/application.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QFont>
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

    const ov::test::OwnHome home;
    const ov::test::TempDataRoot root;
    const ov::test::ScopedEnv platform("QT_QPA_PLATFORM",
                                       qEnvironmentVariable("OV_TEST_PLATFORM", "offscreen").toStdString());
    const ov::test::ScopedEnv dpi("QT_FONT_DPI", "96");
    return ov::qt::run_application(argc, argv, {.program = "tests", .settings_name = "tests", .version = "1.0"}, [] {
        QFont font = QApplication::font();
        font.setFamily("DejaVu Sans");
        QApplication::setFont(font);
        return RUN_ALL_TESTS();
    });
}
