#include "platform/desktop.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <fmt/core.h>
#include <sstream>
#include <strings.h>

namespace fs = std::filesystem;

namespace ov {
namespace {

/// As the value of a key in a desktop entry.
std::string escaped(std::string_view value)
{
    std::string text;
    for (const char c : value)
        text += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : std::string(1, c);
    return text;
}

/// As one word of an Exec line.
std::string exec_word(std::string_view word)
{
    std::string text = "\"";
    for (const char c : word) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            text += '\\';
        else if (c == '%')
            text += '%';
        text += c;
    }
    return text + '"';
}

/// A list of /proc, whose entries end with NUL. Empty for another user's secrets and for a process that has ended.
std::vector<std::string> read_process_list(const fs::path& file)
{
    std::vector<std::string> entries;
    try {
        std::istringstream in(read_file(file));
        for (std::string entry; std::getline(in, entry, '\0');)
            entries.push_back(entry);
    } catch (const std::system_error&) {
    }
    return entries;
}

bool has_other_data_root(const fs::path& process)
{
    const std::string prefix = fmt::format("{}=/", kDataRootVariable);
    std::error_code ignored;
    for (const std::string& entry : read_process_list(process / "environ"))
        if (entry.starts_with(prefix))
            return !fs::equivalent(entry.substr(prefix.size() - 1), data_root(), ignored);
    return false;
}

} // namespace

void register_autostart(std::string_view id, std::string_view title, const Command& command)
{
    std::string exec = "env";
    for (const std::string& setting : command.environment)
        exec += ' ' + exec_word(setting);
    exec += ' ' + exec_word(command.program.native());
    for (const std::string& argument : command.arguments)
        exec += ' ' + exec_word(argument);

    const fs::path folder = user_config_home() / "autostart";
    fs::create_directories(folder);
    constexpr unsigned kOwnFileMode = 0644;
    replace_file(folder / fmt::format("{}.desktop", id),
                 fmt::format("[Desktop Entry]\nType=Application\nName={}\nTryExec={}\nExec={}\n", escaped(title),
                             escaped(command.program.native()), escaped(exec)),
                 kOwnFileMode);
}

bool is_program_running(std::string_view name)
{
    std::error_code error;
    for (fs::directory_iterator process("/proc", error), end; process != end; process.increment(error)) {
        const std::vector<std::string> words = read_process_list(process->path() / "cmdline");
        if (!words.empty() &&
            ::strcasecmp(fs::path(words.front()).filename().c_str(), std::string(name).c_str()) == 0 &&
            !has_other_data_root(process->path()))
            return true;
    }
    return false;
}

} // namespace ov
