#include "platform/paths.h"

#include "platform/files.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ov {
namespace {

fs::path from_environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The folder that an XDG variable names, else its usual place in the user's home.
fs::path user_folder(const char* variable, std::string_view in_home)
{
    if (const fs::path named = from_environment(variable); named.is_absolute())
        return named;
    fs::path home = from_environment("HOME");
    if (const passwd* user = home.empty() ? ::getpwuid(::getuid()) : nullptr)
        home = user->pw_dir;
    return home / in_home;
}

} // namespace

fs::path data_root()
{
    if (const fs::path named = from_environment(kDataRootVariable); !named.empty())
        return fs::absolute(named);
    std::error_code ignored;
    const fs::path standard = fs::path(kMakerFolderName) / "Orvalestra";
    const fs::path system_wide = "/var/lib" / standard;
    if (fs::is_directory(system_wide, ignored))
        return system_wide;
    return user_folder("XDG_DATA_HOME", ".local/share") / standard;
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
