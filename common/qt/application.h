// How every graphical program starts: scaling, identity, data root, language and the dark style.
#pragma once

#include <functional>

namespace ov::qt {

/// The organisation under which all settings are stored.
inline constexpr const char* kOrganisation = "Quillmere Software";

struct ProgramIdentity {
    /// The program's file name, which also names its desktop entry and its catalogues (":<program>_de").
    const char* program;
    /// Names the store that a default-constructed QSettings opens.
    const char* settings_name;
    const char* version;
    /// A resource path.
    const char* icon = "";
};

/// Sets the application up and runs `body`, which shows a window and returns QApplication::exec().
/// Errors end the program as `run_program` has it.
int run_application(int argc, char** argv, const ProgramIdentity& identity, const std::function<int()>& body);

} // namespace ov::qt
