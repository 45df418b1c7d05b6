// Starting a downloaded program: only after its signature has held, from a folder that nobody else can write to.
#pragma once

#include "net/signature.h"

#include <filesystem>
#include <string>

namespace ov::net {

/// The user's cache folder for downloaded programs: $XDG_CACHE_HOME/Orvalestra, else ~/.cache/Orvalestra.
std::filesystem::path downloads_cache();

/// Moves `file` into a fresh folder of mode 0700 in the user's cache under the name `name` (a plain file name),
/// checks its signature there, makes it executable for the user alone and starts it detached, in its own session,
/// with no arguments. The downloaded file is gone afterwards, whatever happens; the started copy stays for its
/// program. Throws NetError when the name is no plain name or the check fails (nothing runs then), and
/// std::runtime_error when the program cannot be started.
void run_verified(const std::filesystem::path& file, const std::string& name, const SignatureCheck& check);

} // namespace ov::net
