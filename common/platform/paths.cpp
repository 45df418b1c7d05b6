#include "platform/paths.h"

#include "platform/files.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ov {
namespace {

std::string from_environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The folder that an XDG variable names, else its usual place in the home of `user` (or of the variable HOME).
fs::path user_folder(const EnvironmentLookup& variable, const char* name, std::string_view in_home, uid_t user)
{
    if (const fs::path named = variable(name); named.is_absolute())
        return named;
    fs::path home = variable("HOME");
    if (const passwd* entry = home.empty() ? ::getpwuid(user) : nullptr)
        home = entry->pw_dir;
    return home / in_home;
}

fs::path user_folder(const char* name, std::string_view in_home)
{
    return user_folder(from_environment, name, in_home, ::getuid());
}

} // namespace

fs::path data_root_of(const EnvironmentLookup& variable, uid_t user, const fs::path& working_folder)
{
    if (const fs::path named = variable(kDataRootVariable); !named.empty())
        return working_folder / named;
    std::error_code ignored;
    if (fs::is_directory(system_data_root(), ignored))
        return system_data_root();
    return user_folder(variable, "XDG_DATA_HOME", ".local/share", user) / kMakerFolderName / "Orvalestra";
}

fs::path system_data_root()
{
    return fs::path("/var/lib") / kMakerFolderName / "Orvalestra";
}

fs::path data_root()
{
    // The working folder only counts for a relative name, and may have gone.
    const fs::path named = from_environment(kDataRootVariable);
    return data_root_of(from_environment, ::getuid(),
                        !named.empty() && named.is_relative() ? fs::current_path() : fs::path());
}

fs::path user_config_home()
{
    return user_folder("XDG_CONFIG_HOME", ".config");
}

fs::path InitDataRoot()
{
    const fs::path root = data_root();
    ensure_folder(root);
    ::setenv(kDataRootVariable, root.c_str(), 1);
    return root;
}

fs::path data_folder(std::string_view name)
{
    const fs::path folder = data_root() / name;
    try {
        ensure_folder(folder);
    } catch (const std::system_error&) {
        // Whoever then fails to use a file in it reports that in their own words.
    }
    return folder;
}

fs::path GetColorFolder()
{
    return data_folder("color");
}

fs::path locate_profile(std::string_view name)
{
    std::error_code ignored;
    if (name.starts_with('/') && fs::is_regular_file(name, ignored))
        return name;
    const std::size_t slash = name.find_last_of("/\\");
    return GetColorFolder() / name.substr(slash == std::string_view::npos ? 0 : slash + 1);
}

fs::path GetPrinterFolder(std::string_view printer)
{
    return data_root() / "printers" / printer;
}

fs::path program_folder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path GetProgramsFolder()
{
    // The product folder is the nearest one with templates in it; programs lie at most two levels below.
    const fs::path own = program_folder();
    std::error_code ignored;
    for (const fs::path& folder : {own, own.parent_path(), own.parent_path().parent_path()})
        for (const fs::path& candidate : {folder, folder / "product"}) // the latter for the build's own tools
            if (fs::is_directory(candidate / "tmpl", ignored))
                return candidate;
    return own;
}

fs::path GetDriversFolder()
{
    return GetProgramsFolder() / "drivers";
}

fs::path GetFiltersFolder()
{
    return GetProgramsFolder() / "filters";
}

fs::path GetSpoolFolder()
{
    return GetProgramsFolder() / "spool";
}

} // namespace ov
