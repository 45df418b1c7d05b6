#include "qt/application.h"
#include "queuedeck/queuedeck_window.h"
#include "queuedeck/single_instance.h"

#include <QApplication>

int main(int argc, char** argv)
{
    constexpr ov::qt::ProgramIdentity kIdentity{
        .program = "queuedeck", .settings_name = "Queuedeck", .version = "12.0.2", .icon = ":/queuedeck.svg"};
    return ov::qt::run_application(argc, argv, kIdentity, [] {
        const std::optional<ov::NamedLock> only_viewer = ov::queuedeck::claim_single_instance();
        if (!only_viewer)
            return ov::queuedeck::kAlreadyRunning;
        ov::queuedeck::CQueuedeckWindow window;
        window.StartUp();
        window.show();
        return QApplication::exec();
    });
}
