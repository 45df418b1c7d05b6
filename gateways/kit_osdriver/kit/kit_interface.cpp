/*
 * Loads the print-engine module and resolves its entry points by name, so that bind either returns
 * a core with every function its binding asks for or throws. It also reduces a module name from a
 * profile to a plain file name with this system's suffix.
 */
#include "gateways/kit_osdriver/kit/kit_interface.h"

#include "gateways/runtime/maker_library.h"
#include "platform/program.h"

#include <fmt/core.h>

#include <optional>

namespace ov::kit {

KitCore KitCore::bind(const std::filesystem::path& path, Binding binding)
{
    std::optional<SharedLibrary> library = gateway::load_maker_library(path);
    if (!library)
        throw ProgramError(kKitFailure,
                           fmt::format("Error: the print-engine kit {} is not installed.\n", path.string()));
    KitCore core(std::move(*library));
    // Function is deduced from the member passed in, so each symbol gets its own signature.
    const auto take = [&]<class Function>(Function*& entry, const char* name) {
        entry = core.library_.function<Function>(name);
        if (!entry)
            throw ProgramError(kKitFailure,
                               fmt::format("Error: the print-engine kit {} lacks {}.\n", path.string(), name));
    };
    take(core.InitJob, "InitJob");
    take(core.InitPage, "InitPage");
    take(core.BandOut, "BandOut");
    take(core.DestroyJob, "DestroyJob");
    take(core.TerminatePageEx, "TerminatePageEx");
    take(core.GetCalibData, "GetCalibData");
    // With the six-function binding TerminatePage and ResetJob stay null.
    if (binding == Binding::AllEight) {
        take(core.TerminatePage, "TerminatePage");
        take(core.ResetJob, "ResetJob");
    }
    return core;
}

std::filesystem::path kit_module_name(std::string_view name)
{
    // Any folder in front of the name is dropped.
    std::filesystem::path module = std::filesystem::path(std::string(name)).filename();
    if (module.extension() == ".dll" || module.extension() == ".DLL")
        module.replace_extension(".so");
    return module;
}

} // namespace ov::kit
