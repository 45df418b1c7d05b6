#include "platform/desktop.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <fmt/core.h>
#include <optional>
#include <sstream>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// A list of /proc, whose entries end with NUL. Nothing for another user's secrets and for a process that has ended.
std::optional<std::vector<std::string>> read_process_list(const fs::path& file)
{
    try {
        std::vector<std::string> entries;
        std::istringstream in(read_file(file));
        for (std::string entry; std::getline(in, entry, '\0');)
            entries.push_back(entry);
        return entries;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

/// Whether the process works on this data root. Of another user's process only its command line is in reach, not its
/// environment: it counts where this data root is the system-wide one, which every program shares that names none.
bool works_on_data_root(const fs::path& process, const fs::path& root)
{
    const std::optional<std::vector<std::string>> environment = read_process_list(process / "environ");
    std::error_code error;
    if (!environment)
        return fs::equivalent(root, system_data_root(), error);
    const auto variable = [&](const char* name) {
        const std::string prefix = fmt::format("{}=", name);
        for (const std::string& entry : *environment)
            if (entry.starts_with(prefix))
                return entry.substr(prefix.size());
        return std::string();
    };
    struct stat owner {};
    const uid_t user = ::stat(process.c_str(), &owner) == 0 ? owner.st_uid : ::getuid();
    const fs::path working_folder = fs::read_symlink(process / "cwd", error);
    return fs::equivalent(data_root_of(variable, user, working_folder), root, error);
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
    const fs::path root = data_root();
    std::error_code error;
    for (fs::directory_iterator process("/proc", error), end; process != end; process.increment(error)) {
        const std::vector<std::string> words =
            read_process_list(process->path() / "cmdline").value_or(std::vector<std::string>());
        if (!words.empty() &&
            ::strcasecmp(fs::path(words.front()).filename().c_str(), std::string(name).c_str()) == 0 &&
            works_on_data_root(process->path(), root))
            return true;
    }
    return false;
}

} // namespace ov
