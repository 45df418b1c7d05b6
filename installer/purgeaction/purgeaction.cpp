#include "installer/purgeaction/purgeaction.h"

#include "platform/paths.h"
#include "platform/process.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::installer {
namespace {

/// What the programs keep at the top of a data root.
constexpr std::string_view kOwnEntries[] = {"color", "ov_config",    "ov_config.orig", "printers",
                                            "run",   "settings.ini", "spool",          "tmpl"};

/// Links are removed, never followed. What cannot be deleted stays, with the folders that lead to it.
void delete_tree(const fs::path& path, Installer& installer)
{
    std::error_code error;
    fs::remove_all(path, error);
    if (!error)
        return;
    installer.log(fmt::format("Failed to remove {}, {}", path.string(), error.message()));
    if (fs::is_directory(fs::symlink_status(path, error)))
        for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
            delete_tree(entry, installer);
}

void purge_data(Installer& installer)
{
    const fs::path root = (data_root() / "").lexically_normal().parent_path();
    if (root.parent_path().filename() == kMakerFolderName)
        return delete_tree(root.parent_path(), installer);

    // A folder that $ZEDIDIRI names may hold other things of the user's.
    for (const std::string_view name : kOwnEntries)
        delete_tree(root / name, installer);
    std::error_code not_empty;
    fs::remove(root, not_empty);
}

bool initialize(Installer& installer, std::string_view action, const std::string& log_name)
{
    const int error = installer.initialize(log_name);
    if (error != 0)
        installer.log(fmt::format("{} Failed to initialize, error {}", action, error));
    return error == 0;
}

} // namespace

unsigned CustomAction1(Installer& installer)
{
    if (!initialize(installer, "CustomAction1", "CA1"))
        return kInstallFailure;
    if (!installer.message_box(
            Installer::Box::Question, "Uninstal Orvalestra V.O.K./Tarsh",
            "Would you like to remove Orvalestra spool data, acquired profiles and job descriptions?"))
        return kActionSuccess;
    try {
        purge_data(installer);
    } catch (const std::system_error& error) {
        installer.log(fmt::format("Failed to get SandBox Folder, {}", error.code().value()));
    }
    return kActionSuccess;
}

unsigned CustomAction2(Installer& installer)
{
    if (!initialize(installer, "CustomAction2", "CA2"))
        return kInstallFailure;
    if (!installer.message_box(Installer::Box::Information, "Install Orvalestra V.O.K./Tarsh",
                               "Installation files copied. Click the OK button to configure the printer(s) you will be "
                               "using with Orvalestra."))
        return kActionSuccess;

    const fs::path program = fs::path(installer.property(kInstallFolder)) / "OVSetup";
    try {
        Child({.program = program,
               .input = Redirect::Null,
               .output = Redirect::Null,
               .error = Redirect::Null,
               .group = Command::OwnSession})
            .detach();
    } catch (const std::system_error&) {
        installer.log(fmt::format("Failed to launch {}", program.string()));
    }
    return kActionSuccess;
}

} // namespace ov::installer
