#include "installer/runner/script_installer.h"

int main(int argc, char** argv)
{
    using namespace ov::installer;
    return ov::run_program([&] { return run_action({argv, argv + argc}, terminal_message_box); });
}
