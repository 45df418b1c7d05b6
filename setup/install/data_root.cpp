#include "setup/install/data_root.h"

#include "formats/tcpgate_conf.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/install/setup_error.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::setup {
namespace {

/// Entries of other owners cannot be changed, and are passed over.
void share_with_group(const fs::directory_entry& entry)
{
    std::error_code ignored;
    const fs::file_status status = entry.symlink_status(ignored);
    fs::perms wanted = fs::perms::group_read | fs::perms::group_write;
    if (fs::is_directory(status))
        wanted |= fs::perms::group_exec | fs::perms::set_gid;
    if (!fs::is_symlink(status) && (status.permissions() & wanted) != wanted)
        fs::permissions(entry.path(), wanted, fs::perm_options::add | fs::perm_options::nofollow, ignored);
}

void share_tree(const fs::path& root)
{
    // The listener's folder says which programs it starts, perhaps as root: its modes are left alone.
    const fs::path listener_folder = tcpgate_conf_path().parent_path();
    std::error_code error;
    fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied, error);
    for (; entry != fs::end(entry); entry.increment(error)) {
        if (entry->path() == listener_folder)
            entry.disable_recursion_pending();
        else
            share_with_group(*entry);
    }
}

} // namespace

void PrepareDataRoot()
{
    const fs::path root = data_root();
    try {
        ensure_folder(root);
        copy_folder_tree(GetProgramsFolder() / "tmpl/color", GetColorFolder(), Existing::Keep);
    } catch (const std::system_error& error) {
        throw SetupError(fmt::format("Couldn't prepare the data folder {}. {}", root.string(), error.code().message()));
    }
    // Only a folder that was made for sharing: $ZEDIDIRI may name one that holds private files too.
    if ((fs::status(root).permissions() & fs::perms::set_gid) != fs::perms::none)
        share_tree(root);
}

void copy_folder_tree(const fs::path& source, const fs::path& destination, Existing existing)
{
    if (!fs::is_directory(source))
        return;
    ensure_folder(destination);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path target = destination / entry.path().filename();
        if (entry.is_directory())
            copy_folder_tree(entry, target, existing);
        else if (entry.is_regular_file() && (existing == Existing::Replace || !fs::exists(target)))
            replace_file(target, read_file(entry));
    }
}

} // namespace ov::setup
