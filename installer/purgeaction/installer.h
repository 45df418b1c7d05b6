// The services that an installer offers to the actions it calls.
#pragma once

#include <string>

namespace ov::installer {

class Installer {
public:
    enum class Box {
        Question,    ///< with Yes and No
        Information, ///< with OK
    };

    virtual ~Installer() = default;

    /// Starts an action, whose log lines bear `log_name`. Gives 0, or an error code.
    virtual int initialize(const std::string& log_name) = 0;
    virtual void log(const std::string& line) = 0;
    /// Empty when it is not set.
    virtual std::string property(const std::string& name) = 0;
    /// True only when the user chose Yes or OK.
    virtual bool message_box(Box kind, const std::string& title, const std::string& text) = 0;
};

/// The property that holds the product folder.
inline constexpr const char* kInstallFolder = "INSTALLFOLDER";

} // namespace ov::installer
