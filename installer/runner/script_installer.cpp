#include "installer/runner/script_installer.h"

#include "formats/text.h"
#include "installer/purgeaction/purgeaction.h"
#include "platform/fd.h"
#include "platform/paths.h"
#include "platform/stream.h"

#include <fmt/core.h>

namespace ov::installer {
namespace {

class ScriptInstaller : public Installer {
public:
    explicit ScriptInstaller(MessageBox message_box) : message_box_(std::move(message_box)) {}

    int initialize(const std::string& log_name) override
    {
        log_name_ = log_name;
        return 0;
    }
    void log(const std::string& line) override { fmt::print(stderr, "{}: {}\n", log_name_, line); }
    std::string property(const std::string& name) override
    {
        return name == kInstallFolder ? GetProgramsFolder().string() : "";
    }
    bool message_box(Box kind, const std::string& title, const std::string& text) override
    {
        return message_box_(kind, title, text);
    }

private:
    MessageBox message_box_;
    std::string log_name_;
};

} // namespace

std::string data_location_text()
{
    return fmt::format("They are in {}.", data_root().string());
}

bool terminal_message_box(Installer::Box kind, const std::string&, const std::string& text)
{
    if (kind == Installer::Box::Information) {
        write_all(kStandardOutput,
                  "Installation files copied. Start OVSetup on a desktop to configure the printers.\n");
        return false;
    }
    if (!is_terminal(kStandardInput)) {
        write_all(kStandardOutput,
                  fmt::format("The data in {} is kept: there is nobody to ask.\n", data_root().string()));
        return false;
    }
    write_all(kStandardOutput, fmt::format("{}\n{} [y/N] ", text, data_location_text()));
    const std::string answer = to_lower(trim(InputStream(kStandardInput).read_line().value_or("")));
    return answer == "y" || answer == "yes";
}

int run_action(const Arguments& arguments, const MessageBox& message_box)
{
    const std::string action = arguments.size() == 2 ? arguments[1] : "";
    if (action != "installed" && action != "removing")
        throw ProgramError(2, "usage: run_action installed|removing\n");
    ScriptInstaller installer(message_box);
    const unsigned result = action == "installed" ? CustomAction2(installer) : CustomAction1(installer);
    return result == kActionSuccess ? 0 : 1;
}

} // namespace ov::installer
