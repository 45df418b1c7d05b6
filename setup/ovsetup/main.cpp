/*
 * Starts the application and shows its window, which lives on the callback's stack and so outlasts
 * the event loop but not the callback.
 */
#include "qt/application.h"
#include "setup/ovsetup/setup_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    constexpr ov::qt::ProgramIdentity kIdentity{
        .program = "OVSetup", .settings_name = "OVSetup", .version = "12.0.1", .icon = ":/OVSetup.svg"};
    return ov::qt::run_application(argc, argv, kIdentity, [] {
        ov::setup::COVSetupWindow window;
        window.StartUp();
        window.show();
        return QApplication::exec();
    });
}
