#include "qt/application.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/ov_application.h"

int main(int argc, char** argv)
{
    constexpr ov::qt::ProgramIdentity kIdentity{.program = "Orvalestra",
                                                .settings_name = "Orvalestra 12.0",
                                                .version = "12.0.22",
                                                .icon = ":/shell/orvalestra.svg"};
    return ov::qt::run_application(
        argc, argv, kIdentity,
        [](int& count, char** vector) { return std::make_unique<ov::app::C_OV_Application>(count, vector); },
        [] { return ov::app::RunLayoutProgram(QCoreApplication::arguments()); });
}
