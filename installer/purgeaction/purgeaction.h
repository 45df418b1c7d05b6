// The two actions around copying and removing the product's files.
#pragma once

#include "installer/purgeaction/installer.h"

namespace ov::installer {

inline constexpr unsigned kActionSuccess = 0;
/// Only for an action that could not be initialised. Any other failure is logged, and the installer goes on.
inline constexpr unsigned kInstallFailure = 1603;

extern "C" {

/// On removal: asks whether the gathered data should go too, and deletes it on Yes.
[[gnu::visibility("default")]] unsigned CustomAction1(Installer& installer);
/// After installation: says that the printers come next, and starts OVSetup on OK.
[[gnu::visibility("default")]] unsigned CustomAction2(Installer& installer);
}

} // namespace ov::installer
