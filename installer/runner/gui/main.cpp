// run_action for a computer with a display: its messages are windows.

#include "installer/runner/script_installer.h"
#include "qt/application.h"
#include "qt/messages.h"
#include "qt/utf8.h"

namespace {

using ov::installer::Installer;
using ov::qt::to_qt;

bool window_message_box(Installer::Box kind, const std::string& title, const std::string& text)
{
    if (kind == Installer::Box::Information)
        return ov::qt::ask_to_go_on(nullptr, to_qt(title), to_qt(text));
    // As on the terminal, the question says which folder it is about: $ZEDIDIRI may have moved it.
    return ov::qt::ask_yes_no(nullptr, to_qt(title),
                              QString("%1\n\n%2").arg(to_qt(text), to_qt(ov::installer::data_location_text())));
}

} // namespace

int main(int argc, char** argv)
{
    return ov::qt::run_application(argc, argv,
                                   {.program = "run_action_gui", .settings_name = "Orvalestra", .version = ""}, [&] {
                                       return ov::installer::run_action({argv, argv + argc}, window_message_box);
                                   });
}
