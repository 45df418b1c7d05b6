// Where things are at run time: the product folder with the programs, and the data root with everything they keep.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace ov {

/// The environment variable that names the data root.
inline constexpr const char* kDataRootVariable = "ZEDIDIRI";
/// The folder that holds a standard data root.
inline constexpr std::string_view kMakerFolderName = "Quillmere Software";

/// $ZEDIDIRI when set. Otherwise the system-wide data root when that exists, else "Quillmere Software/Orvalestra"
/// under $XDG_DATA_HOME. Nothing is created.
std::filesystem::path data_root();
/// A variable's value in an environment; empty when it is not set.
using EnvironmentLookup = std::function<std::string(const char* name)>;
/// The data root of a program of `user` that has this environment and runs in `working_folder`.
std::filesystem::path data_root_of(const EnvironmentLookup& variable, uid_t user,
                                   const std::filesystem::path& working_folder);
/// "Quillmere Software/Orvalestra" under /var/lib, which all users share where it exists.
std::filesystem::path system_data_root();
/// Creates the data root when it is missing and announces it to child programs. Call it before starting threads.
std::filesystem::path InitDataRoot();
/// $XDG_CONFIG_HOME, else its usual place.
std::filesystem::path user_config_home();

/// A folder directly under the data root, created when missing. A failure shows when a file in it is used.
std::filesystem::path data_folder(std::string_view name);
/// The colour profiles.
std::filesystem::path GetColorFolder();
/// The file of a profile that a job names: an absolute path where it names a file, else the colour folder's file of
/// that name. A job from another computer names its profiles by that computer's paths, with '/' or '\\'.
std::filesystem::path locate_profile(std::string_view name);
/// A printer's tables, calibration files and engine script (not its queue). Nothing is created.
std::filesystem::path GetPrinterFolder(std::string_view printer);

/// The folder of the running program's own file, links resolved.
std::filesystem::path program_folder();
/// The product folder, found from the running program's own file.
std::filesystem::path GetProgramsFolder();
std::filesystem::path GetDriversFolder();
std::filesystem::path GetFiltersFolder();
/// The spooler's programs (not its data).
std::filesystem::path GetSpoolFolder();

} // namespace ov
