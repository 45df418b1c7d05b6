// How every graphical program starts: scaling, identity, data root, language and the dark style.
#pragma once

#include <functional>
#include <memory>

class QApplication;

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

/// Makes the program's application object, for a program whose application class is its own. `argc` lives as long
/// as the object.
using ApplicationFactory = std::function<std::unique_ptr<QApplication>(int& argc, char** argv)>;

/// Sets the application up and runs `body`, which shows a window and returns QApplication::exec().
/// Errors end the program as `run_program` has it.
int run_application(int argc, char** argv, const ProgramIdentity& identity, const std::function<int()>& body);
/// The same with the application object that `make` builds.
int run_application(int argc, char** argv, const ProgramIdentity& identity, const ApplicationFactory& make,
                    const std::function<int()>& body);

} // namespace ov::qt
