#include "net/run_verified.h"

#include "net/transfer.h"
#include "platform/fd.h"
#include "platform/process.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ov::net {

namespace {

bool is_plain_name(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

/// Removes the file whatever became of the run, unless told that it started.
struct Remover {
    fs::path path;
    bool keep = false;
    ~Remover()
    {
        if (!keep) {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    }
};

} // namespace

fs::path downloads_cache()
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return fs::path(cache) / "Orvalestra";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / ".cache" / "Orvalestra";
}

void run_verified(const fs::path& file, const std::string& name, const SignatureCheck& check)
{
    Remover downloaded{file};
    if (!is_plain_name(name))
        throw NetError(NetError::NotAllowed, "The download has no usable file name");

    const fs::path cache = downloads_cache();
    fs::create_directories(cache);
    std::string pattern = (cache / "run-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw_errno("Cannot make a folder in " + cache.string());
    // mkdtemp makes the folder 0700: only this user can put anything into it between the check and the start.
    const fs::path folder = pattern;
    const fs::path program = folder / name;
    Remover private_folder{folder};
    std::error_code error;
    fs::rename(file, program, error);
    if (error) {
        // Another file system: copy, so that the checked bytes are those in the private folder.
        fs::copy_file(file, program, fs::copy_options::overwrite_existing);
    }

    if (!signature_holds(program, check))
        throw NetError(NetError::NotAllowed, "The download's signature does not hold: it was deleted");
    if (::chmod(program.c_str(), S_IRWXU) != 0)
        throw_errno("Cannot make " + program.string() + " executable");

    Command command{
        .program = program, .input = Redirect::Null, .working_folder = folder, .group = Command::OwnSession};
    Child child(command);
    child.detach();
    private_folder.keep = true;
}

} // namespace ov::net
